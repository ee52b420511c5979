// The props of an icon of Flutter's Icons set.
import 'package:flutter/material.dart';

import 'base_prop.dart';
import 'prop_values.dart';

class IconProp extends BaseProp {
  IconProp({
    this.size,
    this.padding = '',
    this.align = '',
    super.hide,
    this.color,
    this.icon,
  });

  /// The icon's size in logical pixels; the theme's when null.
  double? size;

  /// Space around the icon ('8', '8,4', '1,2,3,4').
  String padding;

  /// Where the icon stands in its box: 'center', 'topLeft', 'right', ...
  String align;

  Color? color;

  /// The icon shown; none when null.
  IconData? icon;

  AlignmentGeometry? getAlign() => parseAlignment(align);
  EdgeInsets getPadding() => parseEdgeInsets(padding);
}
