// The props of a text.
import 'package:flutter/material.dart';

import 'base_prop.dart';
import 'prop_values.dart';

class TextProps extends BaseProp {
  TextProps({
    this.text = '',
    this.height,
    this.color,
    super.hide,
    bool? softWrap,
    this.align = '',
    this.font,
    this.maxLine,
    this.overflow = '',
    this.size,
    this.weight = '',
  }) : _softWrap = softWrap;

  /// The text shown.
  String text;

  /// The line height, as a multiple of the font size; the font's own when
  /// null.
  double? height;

  Color? color;

  bool? _softWrap;

  /// Whether the text breaks into lines at the edge of its box; true when
  /// null.
  bool get softWrap => _softWrap ?? true;
  set softWrap(bool? value) => _softWrap = value;

  /// How the lines are aligned: 'left', 'center', 'right', 'justify', ...
  String align;

  /// The font the project chose, kept as the project gives it.
  dynamic font;

  /// The most lines shown; no limit when null or less than 1.
  num? maxLine;

  /// What happens to text that does not fit: 'clip', 'fade', 'ellipsis' or
  /// 'visible'.
  String overflow;

  /// The font size in logical pixels; the theme's when null.
  double? size;

  /// The font weight: 'bold', 'normal', 'w600', '400', ...
  String weight;

  TextAlign? getAlign() => parseTextAlign(align);

  int? getMaxLine() {
    final num? lines = maxLine;
    if (lines == null || !lines.isFinite || lines < 1) return null;
    return lines.toInt();
  }

  TextOverflow? getOverflow() => parseTextOverflow(overflow);
  FontWeight? getWeight() => parseFontWeight(weight);
}
