// What the props classes share: the members every component has, the box of
// the layout components, and the child list of rows, grids and columns.
import 'package:flutter/material.dart';

import '../app.dart';
import 'prop_values.dart';

/// The members every props object has. A page builds one props object per
/// component as a member of its state; the component's widgets read it at
/// every build, so event code changes a component by changing its props
/// object inside setState.
///
/// A project file writes "null" for "no value", and the generator pastes
/// colours, sizes, counts, icons and flags unquoted: every constructor
/// parameter that receives such a value takes null, and its getter gives the
/// default then.
abstract class BaseProp {
  BaseProp({bool? hide}) : _hide = hide;

  bool? _hide;

  /// True takes the component off the screen; false when null.
  bool get hide => _hide ?? false;
  set hide(bool? value) => _hide = value;

  /// The page's build context, given anew at every build of the page.
  BuildContext? context;
}

/// The decorated box of a container, row, grid or column: padding, margin,
/// background, a line all round or a shadow, and rounded corners.
///
/// [border] is read in two ways. A text without a comma is the width of the
/// line all round ('2'). A text with a comma is a shadow, read by
/// [getBorder] in the order of the web's box-shadow:
///
///     offsetX,offsetY[,blurRadius[,spreadRadius[,colour]]]
///
/// for example '0,2,6' or '0,4,8,1,#40000000'; several shadows are joined
/// with ';'. A shadow without a colour of its own takes [borderColor] when
/// one is given, a soft black otherwise.
abstract class BoxProp extends BaseProp {
  BoxProp({
    super.hide,
    this.padding = '',
    this.margin = '',
    this.bgColor,
    String border = '',
    Color? borderColor,
    this.borderRadius = '',
  })  : _border = _borderText(border),
        _borderColor = borderColor;

  /// Space inside the box ('8', '8,4', '1,2,3,4': see [getPadding]).
  String padding;

  /// Space around the box, read like [padding].
  String margin;

  /// The box's background; none when null.
  Color? bgColor;

  /// Rounded corners ('8', or up to four radii: see [getBorderRadius]).
  String borderRadius;

  String _border;
  Color? _borderColor;

  /// The width of the line all round, or a shadow description (see the
  /// class). A text that is neither a number nor a shadow is kept as '0', no
  /// line, because the page parses the width of a text without a comma.
  String get border => _border;
  set border(String value) => _border = _borderText(value);

  static String _borderText(String text) {
    if (text.contains(',')) return text;
    final double? exact = double.tryParse(text);
    if (exact != null && exact.isFinite && exact >= 0) return text;
    final double? width = parseNumber(text);
    return width == null || width < 0 ? '0' : width.toString();
  }

  /// The colour of the line all round: the one given, else the application's
  /// main colour. A line of width 0 is meant as no line, while Flutter draws
  /// the thinnest line there is: its colour is then transparent.
  Color get borderColor {
    if (!_border.contains(',') && (double.tryParse(_border) ?? 0) == 0) {
      return const Color(0x00000000);
    }
    return app.colorOrMainColor(_borderColor);
  }

  set borderColor(Color? value) => _borderColor = value;

  /// [padding] as Flutter space: '8' every side; '8,4' top and bottom 8,
  /// left and right 4; '1,2,3' top, left and right, bottom; '1,2,3,4' top,
  /// right, bottom, left.
  EdgeInsets getPadding() => parseEdgeInsets(padding);

  /// [margin] as Flutter space, read like [padding].
  EdgeInsets getMargin() => parseEdgeInsets(margin);

  /// [borderRadius] as corners: '8' every corner; '8,4' top-left and
  /// bottom-right 8, the others 4; '1,2,3,4' top-left, top-right,
  /// bottom-right, bottom-left. Square corners (null) for no value.
  BorderRadius? getBorderRadius() => parseBorderRadius(borderRadius);

  /// The shadows that [border] describes when it holds a comma (see the
  /// class); null when it describes none.
  List<BoxShadow>? getBorder() => parseShadows(_border, _borderColor);
}

/// A box that lays out a list of components: a row, grid or column.
abstract class LayoutProp extends BoxProp {
  LayoutProp({
    super.hide,
    List<Widget?> children = const <Widget?>[],
    super.padding,
    super.margin,
    super.bgColor,
    super.border,
    super.borderColor,
    super.borderRadius,
  }) : _children = children;

  List<Widget?> _children;

  /// The components of the layout. The page sets the list at every build;
  /// an empty slot of the project stands in it as null, and the layout shows
  /// the widgets alone.
  List<Widget> get children => _children.whereType<Widget>().toList();
  set children(List<Widget?> value) => _children = value;
}
