// The props of the page's app bar.
import 'package:flutter/material.dart';

import 'base_prop.dart';

class AppBarProps extends BaseProp {
  AppBarProps({
    this.title = '',
    this.color,
    this.textColor,
    super.hide,
    bool? back,
    List<Widget> actions = const <Widget>[],
  })  : _back = back,
        actions = List<Widget>.of(actions);

  /// The text shown in the bar.
  String title;

  /// The bar's background; the theme's when null.
  Color? color;

  /// The colour of the title and of the bar's icons; the theme's when null.
  Color? textColor;

  bool? _back;

  /// True shows a back arrow that closes the page; false when null.
  bool get back => _back ?? false;
  set back(bool? value) => _back = value;

  /// The buttons at the end of the bar. The page sets them at every build.
  List<Widget> actions;
}
