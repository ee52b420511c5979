// The props of a row: components side by side in a decorated box.
import 'package:flutter/material.dart';

import 'base_prop.dart';
import 'prop_values.dart';

class RowProp extends LayoutProp {
  RowProp({
    super.hide,
    bool? scrollable,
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
  })  : _scrollable = scrollable,
        _axis = axis;

  bool? _scrollable;

  /// True lets the row scroll sideways when its components need more room;
  /// false when null.
  bool get scrollable => _scrollable ?? false;
  set scrollable(bool? value) => _scrollable = value;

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
