// The props of a text input: an editable field in a coloured box, with a
// label, a hint, prefix and suffix texts, a prefix icon and borders that
// follow the field's state.
import 'package:flutter/material.dart';

import 'base_prop.dart';
import 'prop_values.dart';

class InputProp extends BaseProp {
  InputProp({
    this.labelText = '',
    bool? outlined,
    this.margin = '',
    this.align = '',
    bool? readOnly,
    bool? autocorrect,
    this.iconColor,
    super.hide,
    bool? enabled,
    bool? password,
    this.hintText = '',
    this.color,
    this.borderColor,
    this.borderDisableColor,
    this.borderFocusedColor,
    num? maxLength,
    this.font,
    this.bgColor,
    this.size,
    this.icon,
    this.cursorColor,
    this.prefix = '',
    this.suffix = '',
    this.keyboardType,
    this.weight = '',
    num? maxLine,
    this.iconSize,
    this.labelColor,
    this.labelSize,
    this.prefixColor,
    this.prefixSize,
    this.suffixColor,
    this.suffixSize,
  })  : _outlined = outlined,
        _readOnly = readOnly,
        _autocorrect = autocorrect,
        _enabled = enabled,
        _password = password,
        _maxLength = maxLength,
        _maxLine = maxLine {
    focusnode.addListener(_focusChanged);
  }

  /// The label above the field.
  String labelText;

  bool? _outlined;

  /// True draws a line all round the field, false (also null) a line under
  /// it.
  bool get outlined => _outlined ?? false;
  set outlined(bool? value) => _outlined = value;

  /// Space around the box ('8', '8,4', '1,2,3,4').
  String margin;

  /// How the typed text is aligned: 'left', 'center', 'right', ...
  String align;

  bool? _readOnly;
  bool? _autocorrect;

  /// True shows the text without letting the user change it; false when
  /// null.
  bool get readOnly => _readOnly ?? false;
  set readOnly(bool? value) => _readOnly = value;

  /// Whether the keyboard corrects what is typed; true when null.
  bool get autocorrect => _autocorrect ?? true;
  set autocorrect(bool? value) => _autocorrect = value;

  /// The colour the project gives the icon; the prefix icon takes
  /// [labelColor].
  Color? iconColor;

  bool? _enabled;
  bool? _password;

  /// Kept as the project gives it, true when null; the field itself is
  /// always enabled.
  bool get enabled => _enabled ?? true;
  set enabled(bool? value) => _enabled = value;

  /// True hides the typed characters (a password field, on one line); false
  /// when null.
  bool get password => _password ?? false;
  set password(bool? value) => _password = value;

  /// The hint shown in the empty field.
  String hintText;

  /// The colour of the typed text.
  Color? color;

  /// The border colours of the enabled, disabled and focused field; the
  /// application's main colour when null.
  Color? borderColor;
  Color? borderDisableColor;
  Color? borderFocusedColor;

  num? _maxLength;

  /// The most characters the field takes, with a counter under it; no limit
  /// when none is given or it is not a positive number.
  int? get maxLength {
    final num? value = _maxLength;
    if (value == null || !value.isFinite || value < 1) return null;
    return value.round();
  }

  set maxLength(num? value) => _maxLength = value;

  /// The font the project chose, kept as the project gives it.
  dynamic font;

  /// The box's background; none when null.
  Color? bgColor;

  /// The font size of the typed text; the theme's when null.
  double? size;

  /// The icon in front of the field; none when null.
  IconData? icon;

  Color? cursorColor;

  /// Texts shown before and after the typed text.
  String prefix;
  String suffix;

  /// The keyboard the field asks for (TextInputType.text, .number, ...).
  TextInputType? keyboardType;

  /// The font weight: 'bold', 'normal', 'w600', '400', ...
  String weight;

  num? _maxLine;

  /// The number of lines the field shows: one when none is given, no limit
  /// when the number is below 1. A password field always has one line, as
  /// Flutter hides the characters of one line only.
  int? get maxLine {
    if (password) return 1;
    final num? value = _maxLine;
    if (value == null || !value.isFinite) return 1;
    if (value < 1) return null;
    return value.round();
  }

  set maxLine(num? value) => _maxLine = value;

  /// Kept as the project gives it.
  double? iconSize;

  /// The colour and size of the label; the colour also serves the prefix
  /// icon.
  Color? labelColor;
  double? labelSize;

  /// The colour and size of the prefix and suffix texts.
  Color? prefixColor;
  double? prefixSize;
  Color? suffixColor;
  double? suffixSize;

  /// The field's text; the page's code reads and changes it here.
  final TextEditingController controller = TextEditingController();

  /// The field's focus; gaining and losing it calls [onFocus] and [onBlur].
  final FocusNode focusnode = FocusNode();

  /// Called when the field gains the focus; the page sets it at every build.
  Future<void> Function()? onFocus;

  /// Called when the field loses the focus; the page sets it at every build.
  Future<void> Function()? onBlur;

  bool _focused = false;

  // The focus node also notifies for changes that keep the focus inside the
  // field; only a change between focused and not focused calls a handler.
  void _focusChanged() {
    final bool focused = focusnode.hasFocus;
    if (focused == _focused) return;
    _focused = focused;
    final Future<void> Function()? handler = focused ? onFocus : onBlur;
    if (handler != null) handler();
  }

  TextAlign getAlign() => parseTextAlign(align) ?? TextAlign.start;
  EdgeInsets getMargin() => parseEdgeInsets(margin);
  FontWeight? getWeight() => parseFontWeight(weight);
}
