// The props of a picture: an asset of the app, a picture from the network,
// or (in the macOS form of the pages) a picture held as a data URL.
import 'dart:convert';
import 'dart:typed_data';

import 'package:flutter/material.dart';

import 'base_prop.dart';
import 'prop_values.dart';

class ImageProp extends BaseProp {
  ImageProp({
    this.padding = '',
    super.hide,
    this.align = '',
    this.width = '',
    this.height = '',
    bool? isOnline,
    this.fit = '',
    this.image = '',
  }) : _isOnline = isOnline;

  /// Space around the picture ('8', '8,4', '1,2,3,4').
  String padding;

  /// Where the picture stands in its box: 'center', 'topLeft', 'right', ...
  String align;

  /// The picture's width and height in logical pixels ('120', 'infinity');
  /// the picture's own size when empty.
  String width;
  String height;

  bool? _isOnline;

  /// True: [image] is a network address; false (also when null): an asset
  /// path of the app.
  bool get isOnline => _isOnline ?? false;
  set isOnline(bool? value) => _isOnline = value;

  /// How the picture fills its box: 'cover', 'contain', 'fill', 'fitWidth',
  /// 'fitHeight', 'none' or 'scaleDown'.
  String fit;

  /// The network address, the asset path or the data URL of the picture.
  String image;

  AlignmentGeometry? getAlign() => parseAlignment(align);
  EdgeInsets getPadding() => parseEdgeInsets(padding);
  double? getWidth() => parseSize(width);
  double? getHeight() => parseSize(height);

  /// [fit] as a Flutter fit, in any letter case and with or without
  /// 'BoxFit.'; anything else shrinks a picture that is too big and leaves a
  /// smaller one as it is, as a picture without a fit does.
  BoxFit getFit() {
    String word = fit.trim().toLowerCase().replaceAll(RegExp(r'[\s_\-]'), '');
    if (word.startsWith('boxfit.')) word = word.substring(7);
    for (final BoxFit value in BoxFit.values) {
      if (value.name.toLowerCase() == word) return value;
    }
    return BoxFit.scaleDown;
  }

  /// The bytes of the picture that [image] holds as a data URL
  /// ('data:image/png;base64,...'), or as bare base64 text; line breaks and
  /// blanks inside it are allowed. A text that holds no picture (a network
  /// address, say) gives an empty, transparent one.
  Uint8List getImage() {
    final int comma = image.indexOf(',');
    final String data =
        (comma < 0 ? image : image.substring(comma + 1)).replaceAll(RegExp(r'\s'), '');
    if (RegExp(r'^[A-Za-z0-9+/]+=*$').hasMatch(data)) {
      try {
        final Uint8List bytes = base64Decode(base64.normalize(data));
        if (bytes.isNotEmpty) return bytes;
      } on FormatException {
        // Not base64 after all: the empty picture.
      }
    }
    return _blank;
  }

  /// A transparent picture of one pixel.
  static final Uint8List _blank = base64Decode(
      'iVBORw0KGgoAAAANSUhEUgAAAAEAAAABCAYAAAAfFcSJAAAAC0lEQVR42mNgAAIAAAUAAen63NgAAAAASUVORK5CYII=');
}
