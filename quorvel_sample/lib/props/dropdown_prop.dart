// The props of a drop-down: a tile that opens a list of choices, for one
// choice or for several.
import 'package:flutter/material.dart';

import '../widgets/smart_select.dart';
import 'base_prop.dart';
import 'prop_values.dart';

class DropdownProp extends BaseProp {
  DropdownProp({
    this.trailingSize,
    this.trailingColor,
    this.title = '',
    this.placeholder = '',
    this.padding = '',
    this.modalTitle = '',
    this.hint = '',
    super.hide,
    bool? isTwoLine,
    bool? searchable,
    bool? multiple,
    bool? isLoading,
    bool? enabled,
    this.modalColor,
    this.modalBgColor,
    this.iconColor,
    this.color,
    this.iconSize,
    this.options,
    this.width,
    this.trailing,
    this.icon,
    this.value = '',
    this.values = const <String>[],
  })  : _isTwoLine = isTwoLine,
        _searchable = searchable,
        _multiple = multiple,
        _isLoading = isLoading,
        _enabled = enabled;

  /// The size of the trailing icon; the theme's when null.
  double? trailingSize;

  Color? trailingColor;

  /// The tile's title, also the title of the list of choices.
  String title;

  /// The text shown while nothing is chosen.
  String placeholder;

  /// Space around the tile ('8', '8,4', '1,2,3,4').
  String padding;

  /// A title for the list of choices, kept as the project gives it.
  String modalTitle;

  /// A line under the title; none when empty or blank.
  String hint;

  bool? _isTwoLine;
  bool? _searchable;
  bool? _multiple;
  bool? _isLoading;
  bool? _enabled;

  /// True gives the tile a second line; false when null.
  bool get isTwoLine => _isTwoLine ?? false;
  set isTwoLine(bool? value) => _isTwoLine = value;

  /// True shows a search field in the list of choices; false when null.
  bool get searchable => _searchable ?? false;
  set searchable(bool? value) => _searchable = value;

  /// True lets the user choose several values ([values]); false (also null)
  /// one ([value]).
  bool get multiple => _multiple ?? false;
  set multiple(bool? value) => _multiple = value;

  /// True shows the tile as busy; false when null.
  bool get isLoading => _isLoading ?? false;
  set isLoading(bool? value) => _isLoading = value;

  /// False makes the tile unresponsive; true when null.
  bool get enabled => _enabled ?? true;
  set enabled(bool? value) => _enabled = value;

  /// The colour of the title and icons in the header of the list of choices.
  Color? modalColor;

  /// The background of the list of choices; the theme's when null.
  Color? modalBgColor;

  /// The colour of the leading icon.
  Color? iconColor;

  /// The colour of the tile's title.
  Color? color;

  /// The size of the leading icon; the theme's when null.
  double? iconSize;

  /// The choices, as the project file gives them (see [getOptions]).
  Object? options;

  /// The tile's width in logical pixels; the screen's width when null.
  double? width;

  /// The icon at the end of the tile; none when null.
  IconData? trailing;

  /// The icon at the start of the tile; none when null.
  IconData? icon;

  /// The chosen value of a drop-down for one choice; a value that matches no
  /// choice (such as '') shows the placeholder.
  String value;

  /// The chosen values of a drop-down for several choices.
  List<String> values;

  EdgeInsets getPadding() => parseEdgeInsets(padding);

  /// The choices from [options], in their order. [options] may be:
  /// - a list whose items are maps with a 'value' and a 'title' (and
  ///   optionally a 'subtitle', a 'group' and 'disabled'), or plain values
  ///   that are their own titles;
  /// - a map of value to title (a title may also be such a map);
  /// - a text of values separated by commas, or one plain value.
  /// Entries without a usable value are skipped.
  List<S2Choice<String>> getOptions() {
    final Object? source = options;
    final List<S2Choice<String>> choices = <S2Choice<String>>[];
    if (source is List) {
      for (final Object? item in source) {
        final S2Choice<String>? choice =
            item is Map ? _choiceOf(item['value'], item) : _choiceOf(item, item);
        if (choice != null) choices.add(choice);
      }
    } else if (source is Map) {
      source.forEach((Object? key, Object? title) {
        final S2Choice<String>? choice = _choiceOf(key, title);
        if (choice != null) choices.add(choice);
      });
    } else if (source is String) {
      for (final String part in source.split(',')) {
        final S2Choice<String>? choice = _choiceOf(part.trim(), part.trim());
        if (choice != null) choices.add(choice);
      }
    } else {
      final S2Choice<String>? choice = _choiceOf(source, source);
      if (choice != null) choices.add(choice);
    }
    return choices;
  }

  /// A choice of [value] described by [about]: a plain title, or a map with
  /// 'title', 'subtitle', 'group' and 'disabled'. Null when [value] is no
  /// plain value or is empty.
  static S2Choice<String>? _choiceOf(Object? value, Object? about) {
    final String? text = _plain(value);
    if (text == null || text.isEmpty) return null;
    if (about is Map) {
      final Object? disabled = about['disabled'];
      return S2Choice<String>(
        value: text,
        title: _plain(about['title']) ?? text,
        subtitle: _plain(about['subtitle']),
        group: _plain(about['group']),
        disabled: disabled == true,
      );
    }
    return S2Choice<String>(value: text, title: _plain(about) ?? text);
  }

  /// The text of a plain value (a text, a number or a flag); null for
  /// anything else.
  static String? _plain(Object? value) {
    if (value is String) return value;
    if (value is num || value is bool) return value.toString();
    return null;
  }
}
