// The props of a toggle: a label and an on/off switch in a row.
import 'package:flutter/material.dart';

import 'base_prop.dart';
import 'prop_values.dart';

class ToggleProp extends BaseProp {
  ToggleProp({
    super.hide,
    this.color,
    this.activeColor,
    this.bgColor,
    num? maxLine,
    this.text = '',
    this.padding = '',
    this.size,
    bool? enabled,
    bool? state,
  })  : _maxLine = maxLine,
        _enabled = enabled,
        _state = state;

  /// The label's colour; the theme's when null.
  Color? color;

  /// The colour the project gives the switch when it is on, kept for the
  /// page's event code.
  Color? activeColor;

  /// The row's background; none when null.
  Color? bgColor;

  num? _maxLine;

  /// The most lines the label shows; no limit when null or less than 1.
  int? get maxLine {
    final num? lines = _maxLine;
    if (lines == null || !lines.isFinite || lines < 1) return null;
    return lines.toInt();
  }

  set maxLine(num? value) => _maxLine = value;

  /// The label.
  String text;

  /// Space around the row ('8', '8,12', '1,2,3,4').
  String padding;

  /// The label's font size in logical pixels; the theme's when null.
  double? size;

  bool? _enabled;
  bool? _state;

  /// False keeps the switch where it is when the user flips it; the page's
  /// event code still runs. True when null.
  bool get enabled => _enabled ?? true;
  set enabled(bool? value) => _enabled = value;

  /// The switch's position: true for on; off when null.
  bool get state => _state ?? false;
  set state(bool? value) => _state = value;

  EdgeInsets getPadding() => parseEdgeInsets(padding);
}
