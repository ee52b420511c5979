// The props of a column: components stacked in a decorated box.
import 'package:flutter/material.dart';

import 'base_prop.dart';
import 'prop_values.dart';

class ColumnProp extends LayoutProp {
  ColumnProp({
    super.hide,
    this.align = '',
    super.children,
    super.padding,
    super.margin,
    super.bgColor,
    this.width = '',
    this.height = '',
    super.border,
    super.borderColor,
    super.borderRadius,
  });

  /// Where the components stand. One alignment name gives both directions:
  /// 'center', 'topLeft', 'bottomRight', 'left' (top is the default from
  /// top to bottom, centred from side to side). 'main,cross' gives them
  /// apart with Flutter's names: 'spaceBetween,start', 'center,stretch'.
  String align;

  /// The box's width and height in logical pixels ('120'), or 'infinity'
  /// for all the room there is; the components' size when there is no value.
  String width;
  String height;

  double? getWidth() => parseSize(width);
  double? getHeight() => parseSize(height);

  /// How the components are spread from top to bottom.
  MainAxisAlignment getAlignMain() => columnMainAxis(align);

  /// How the components are placed from side to side.
  CrossAxisAlignment getAlignCross() => columnCrossAxis(align);
}
