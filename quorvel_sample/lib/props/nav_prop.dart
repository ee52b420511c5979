// The props of the page's bottom navigation bar.
import 'package:flutter/material.dart';

import 'base_prop.dart';

class NavProp extends BaseProp {
  NavProp({
    this.color,
    this.bgColor,
    num? index,
    super.hide,
    this.unselectedItemColor,
    List<BottomNavigationBarItem> items = const <BottomNavigationBarItem>[],
  })  : _index = index,
        items = List<BottomNavigationBarItem>.of(items);

  /// The colour of the selected entry; the theme's when null.
  Color? color;

  /// The bar's background; the theme's when null.
  Color? bgColor;

  /// The colour of the other entries; the theme's when null.
  Color? unselectedItemColor;

  /// Entries kept with the props; the page lists its entries in the bar
  /// itself.
  List<BottomNavigationBarItem> items;

  num? _index;

  /// The position of the selected entry, counted from 0. The project may
  /// give any number: a fraction is rounded down, and null, a negative or a
  /// non-finite one selects the first entry.
  int get index {
    final num? value = _index;
    if (value == null || !value.isFinite || value < 0) return 0;
    return value.floor();
  }

  set index(num? value) => _index = value;
}
