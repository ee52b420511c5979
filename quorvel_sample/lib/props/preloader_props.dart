// The props of a preloader: a spinning progress indicator in a padded box.
import 'package:flutter/material.dart';

import '../app.dart';
import 'base_prop.dart';
import 'prop_values.dart';

class PreloaderProps extends BaseProp {
  PreloaderProps({
    this.align = '',
    this.padding = '',
    this.width = '',
    this.height = '',
    super.hide,
    Color? color,
  }) : _color = color;

  /// Kept for the project's sake; the indicator always stands centred.
  String align;

  /// Space around the indicator ('8', '8,4', '1,2,3,4').
  String padding;

  /// The indicator's width and height in logical pixels ('40'); Flutter's
  /// own size when there is no value.
  String width;
  String height;

  Color? _color;

  /// The indicator's colour: the one given, else the application's main
  /// colour.
  Color get color => app.colorOrMainColor(_color);
  set color(Color? value) => _color = value;

  EdgeInsets getPadding() => parseEdgeInsets(padding);
  double? getWidth() => parseSize(width);
  double? getHeight() => parseSize(height);
}
