// The props of a circle button: one icon on a round face.
import 'package:flutter/material.dart';

import 'base_prop.dart';
import 'prop_values.dart';

class CircleButtonProp extends BaseProp {
  CircleButtonProp({
    this.size,
    this.icon,
    this.padding = '',
    super.hide,
    this.color,
    this.bgColor,
  });

  /// The icon's size in logical pixels; the theme's when null.
  double? size;

  /// The icon shown; none when null.
  IconData? icon;

  /// Space between the icon and the edge of the circle ('8', '8,4').
  String padding;

  /// The icon's colour; the theme's when null.
  Color? color;

  /// The round face's colour; the theme's when null.
  Color? bgColor;

  EdgeInsets getPadding() => parseEdgeInsets(padding);
}
