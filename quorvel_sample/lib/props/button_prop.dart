// The props of a button: an icon and a label side by side on a raised,
// rounded face, with space inside and around it.
import 'package:flutter/material.dart';

import '../app.dart';
import 'base_prop.dart';
import 'prop_values.dart';

class ButtonProp extends BaseProp {
  ButtonProp({
    this.height = '',
    this.width = '',
    double? size,
    this.icon,
    this.text = '',
    this.padding = '',
    this.margin = '',
    super.hide,
    this.color,
    Color? bgColor,
    this.borderRadius = '',
    bool? noIcon,
    bool? noText,
  })  : _size = size,
        _bgColor = bgColor,
        _noIcon = noIcon,
        _noText = noText;

  /// The face's height and width in logical pixels ('48'), or 'infinity'
  /// for all the room there is; the face fits its content when there is no
  /// value.
  String height;
  String width;

  double? _size;

  /// The label's font size in logical pixels, 14 when null; the icon is 1.4
  /// times as large.
  double get size => _size ?? 14.0;
  set size(double? value) => _size = value;

  /// The icon shown before the label; none when null.
  IconData? icon;

  /// The label.
  String text;

  /// Space inside the button, around the icon and the label ('8', '8,16',
  /// '1,2,3,4').
  String padding;

  /// Space around the button, read like [padding].
  String margin;

  /// The colour of the icon and the label; the theme's when null.
  Color? color;

  Color? _bgColor;

  /// The button's face: the colour given, else the application's main
  /// colour.
  Color get bgColor => app.colorOrMainColor(_bgColor);
  set bgColor(Color? value) => _bgColor = value;

  /// Rounded corners ('8', or up to four radii from the top left).
  String borderRadius;

  bool? _noIcon;
  bool? _noText;

  /// True hides the icon; false when null.
  bool get noIcon => _noIcon ?? false;
  set noIcon(bool? value) => _noIcon = value;

  /// True hides the label; false when null.
  bool get noText => _noText ?? false;
  set noText(bool? value) => _noText = value;

  /// The face's corners; square when [borderRadius] holds no value.
  BorderRadius getBorderRadius() => parseBorderRadius(borderRadius) ?? BorderRadius.zero;

  EdgeInsets getPadding() => parseEdgeInsets(padding);
  EdgeInsets getMargin() => parseEdgeInsets(margin);
  double? getWidth() => parseSize(width);
  double? getHeight() => parseSize(height);
}
