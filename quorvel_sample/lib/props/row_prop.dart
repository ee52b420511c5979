// The props of a row: components side by side in a decorated box.
import 'package:flutter/material.dart';

import 'base_prop.dart';
import 'prop_values.dart';

class RowProp extends LayoutProp {
  RowProp({
    super.hide,
    this.scrollable = false,
    MainAxisAlignment? axis,
    super.children,
    super.padding,
    super.margin,
    super.bgColor,
    this.width = '',
    this.height = '',
    super.border,
    super.borderColor,
    super.borderRadius,
  }) : _axis = axis;

  /// True lets the row scroll sideways when its components need more room.
  bool scrollable;

  MainAxisAlignment? _axis;

  /// How the components share the row's length; from the start when null.
  MainAxisAlignment get axis => _axis ?? MainAxisAlignment.start;
  set axis(MainAxisAlignment? value) => _axis = value;

  /// The box's width and height in logical pixels ('120'), or 'infinity'
  /// for all the room there is; the components' size when there is no value.
  String width;
  String height;

  double? getWidth() => parseSize(width);
  double? getHeight() => parseSize(height);
}
