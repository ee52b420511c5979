// The props of a button: an icon and a label side by side on a raised,
// rounded face, with space inside and around it.
import 'package:flutter/material.dart';

import '../app.dart';
import 'base_prop.dart';
import 'prop_values.dart';

class ButtonProp extends BaseProp {
  ButtonProp({
    this.height = '',
    this.width = '',
    this.size = 14.0,
    this.icon,
    this.text = '',
    this.padding = '',
    this.margin = '',
    super.hide,
    this.color,
    Color? bgColor,
    this.borderRadius = '',
    this.noIcon = false,
    this.noText = false,
  }) : _bgColor = bgColor;

  /// The face's height and width in logical pixels ('48'), or 'infinity'
  /// for all the room there is; the face fits its content when there is no
  /// value.
  String height;
  String width;

  /// The label's font size in logical pixels; the icon is 1.4 times as
  /// large.
  double size;

  /// The icon shown before the label; none when null.
  IconData? icon;

  /// The label.
  String text;

  /// Space inside the button, around the icon and the label ('8', '8,16',
  /// '1,2,3,4').
  String padding;

  /// Space around the button, read like [padding].
  String margin;

  /// The colour of the icon and the label; the theme's when null.
  Color? color;

  Color? _bgColor;

  /// The button's face: the colour given, else the application's main
  /// colour.
  Color get bgColor => app.colorOrMainColor(_bgColor);
  set bgColor(Color? value) => _bgColor = value;

  /// Rounded corners ('8', or up to four radii from the top left).
  String borderRadius;

  /// True hides the icon.
  bool noIcon;

  /// True hides the label.
  bool noText;

  /// The face's corners; square when [borderRadius] holds no value.
  BorderRadius getBorderRadius() => parseBorderRadius(borderRadius) ?? BorderRadius.zero;

  EdgeInsets getPadding() => parseEdgeInsets(padding);
  EdgeInsets getMargin() => parseEdgeInsets(margin);
  double? getWidth() => parseSize(width);
  double? getHeight() => parseSize(height);
}
