// The selection widget of the drop-down component.
//
// Pages build it as SmartSelect<String>.single(...) or .multiple(...) with
// the argument `value:`. The selection package in the package file names
// that argument `selectedValue:` and builds its widget through factory
// constructors, so this thin widget of the same name takes the pages'
// arguments and builds the package's widget. Importing this file also gives
// the package's other names (S2Tile, S2Choice, S2ModalStyle,
// S2ModalHeaderStyle, ...).
import 'package:flutter/material.dart';
import 'package:flutter_awesome_select/flutter_awesome_select.dart' hide SmartSelect;
import 'package:flutter_awesome_select/flutter_awesome_select.dart' as s2 show SmartSelect;

export 'package:flutter_awesome_select/flutter_awesome_select.dart' hide SmartSelect;

class SmartSelect<T> extends StatelessWidget {
  /// One choice: [value] is the chosen value; a value that matches no choice
  /// shows the placeholder.
  SmartSelect.single({
    super.key,
    this.title,
    this.placeholder,
    this.modalTitle,
    required T value,
    ValueChanged<S2SingleSelected<T>>? onChange,
    S2WidgetBuilder<S2SingleState<T>>? tileBuilder,
    this.choiceItems,
    this.modalFilter,
    this.modalStyle,
    this.modalHeaderStyle,
  })  : _multiple = false,
        _value = value,
        _values = null,
        _onSingleChange = onChange,
        _onMultipleChange = null,
        _singleTileBuilder = tileBuilder,
        _multipleTileBuilder = null;

  /// Any number of choices: [value] is the list of chosen values.
  SmartSelect.multiple({
    super.key,
    this.title,
    this.placeholder,
    this.modalTitle,
    List<T>? value,
    ValueChanged<S2MultiSelected<T>>? onChange,
    S2WidgetBuilder<S2MultiState<T>>? tileBuilder,
    this.choiceItems,
    this.modalFilter,
    this.modalStyle,
    this.modalHeaderStyle,
  })  : _multiple = true,
        _value = null,
        _values = value,
        _onSingleChange = null,
        _onMultipleChange = onChange,
        _singleTileBuilder = null,
        _multipleTileBuilder = tileBuilder;

  final String? title;

  /// The text shown while nothing is chosen; the package's own words when
  /// null.
  final String? placeholder;

  final String? modalTitle;
  final List<S2Choice<T>>? choiceItems;

  /// True shows a search field in the list of choices.
  final bool? modalFilter;

  final S2ModalStyle? modalStyle;
  final S2ModalHeaderStyle? modalHeaderStyle;

  final bool _multiple;
  final T? _value;
  final List<T>? _values;
  final ValueChanged<S2SingleSelected<T>>? _onSingleChange;
  final ValueChanged<S2MultiSelected<T>>? _onMultipleChange;
  final S2WidgetBuilder<S2SingleState<T>>? _singleTileBuilder;
  final S2WidgetBuilder<S2MultiState<T>>? _multipleTileBuilder;

  @override
  Widget build(BuildContext context) {
    if (_multiple) {
      return s2.SmartSelect<T>.multiple(
        title: title,
        placeholder: placeholder ?? 'Select one or more',
        modalTitle: modalTitle,
        selectedValue: _values ?? <T>[],
        onChange: _onMultipleChange,
        tileBuilder: _multipleTileBuilder,
        choiceItems: choiceItems,
        modalFilter: modalFilter ?? false,
        modalStyle: modalStyle,
        modalHeaderStyle: modalHeaderStyle,
      );
    }
    return s2.SmartSelect<T>.single(
      title: title,
      placeholder: placeholder ?? 'Select one',
      modalTitle: modalTitle,
      selectedValue: _value as T,
      onChange: _onSingleChange,
      tileBuilder: _singleTileBuilder,
      choiceItems: choiceItems,
      modalFilter: modalFilter ?? false,
      modalStyle: modalStyle,
      modalHeaderStyle: modalHeaderStyle,
    );
  }
}
