// The props of a horizontal divider line.
import 'package:flutter/material.dart';

import 'base_prop.dart';

class DividerProp extends BaseProp {
  DividerProp({
    this.color,
    super.hide,
    this.thickness,
    this.height,
    this.endIndent,
    this.indent,
  });

  Color? color;

  /// The line's thickness in logical pixels; the theme's when null.
  double? thickness;

  /// The height of the divider's box, the line in its middle.
  double? height;

  /// Empty space before the line's end and after its start.
  double? endIndent;
  double? indent;
}
