// Readers for the values that generated pages hand to the props objects.
//
// Layout values reach the props objects as the texts the user typed: '8',
// '8,4', 'center', 'bold'. Numbers may also come in the long exponent form
// '1.2000000000000000E+001'. Each reader accepts the forms a user would write
// and falls back to a neutral value instead of throwing, so that one odd
// value never stops a page from being built.
import 'package:flutter/material.dart';

/// True for a text that means "no value": empty, blanks, 'null' or 'none'.
bool isNoValue(String? text) {
  if (text == null) return true;
  final String t = text.trim().toLowerCase();
  return t.isEmpty || t == 'null' || t == 'none';
}

/// The number that [text] holds: '8', ' 8.5 ', '8px', '1.2E+001'. Null when
/// it holds none; NaN and the infinities count as none.
double? parseNumber(String? text) {
  if (text == null) return null;
  String t = text.trim().toLowerCase();
  if (t.endsWith('px')) t = t.substring(0, t.length - 2).trim();
  final double? value = double.tryParse(t);
  if (value == null || value.isNaN || value.isInfinite) return null;
  return value;
}

/// A word for comparison: lower case, without blanks, '_' and '-', and
/// without a leading type name ('Alignment.topLeft' gives 'topleft').
String _word(String text) {
  final String t = text.trim().toLowerCase().replaceAll(RegExp(r'[\s_\-]'), '');
  final int dot = t.lastIndexOf('.');
  return dot < 0 ? t : t.substring(dot + 1);
}

/// A width or a height: a number of logical pixels ('120', '120px'), or
/// 'infinity' / 'max' for all the room there is. Null (the widget sizes
/// itself) for no value, an unknown text or a negative number.
double? parseSize(String? text) {
  if (isNoValue(text)) return null;
  final String word = _word(text!);
  if (word == 'infinity' || word == 'max') return double.infinity;
  final double? value = parseNumber(text);
  if (value == null || value < 0) return null;
  return value;
}

/// The numbers of a list such as '8', '8,4' or '1,2,3,4' (commas, or blanks
/// when there is no comma). A part that is no number, or is negative, counts
/// as 0.
List<double> _lengths(String? text) {
  if (isNoValue(text)) return <double>[];
  final String t = text!.trim();
  final List<String> parts = t.contains(',') ? t.split(',') : t.split(RegExp(r'\s+'));
  return parts.map((String part) {
    final double? value = parseNumber(part);
    return value == null || value < 0 ? 0.0 : value;
  }).toList();
}

/// Padding or margin, in the order a web developer knows: '8' on every side;
/// '8,4' 8 at top and bottom, 4 at left and right; '1,2,3' top 1, left and
/// right 2, bottom 3; '1,2,3,4' top, right, bottom, left. Further values are
/// ignored; no value gives no space.
EdgeInsets parseEdgeInsets(String? text) {
  final List<double> v = _lengths(text);
  switch (v.length) {
    case 0:
      return EdgeInsets.zero;
    case 1:
      return EdgeInsets.all(v[0]);
    case 2:
      return EdgeInsets.symmetric(vertical: v[0], horizontal: v[1]);
    case 3:
      return EdgeInsets.only(top: v[0], right: v[1], bottom: v[2], left: v[1]);
    default:
      return EdgeInsets.only(top: v[0], right: v[1], bottom: v[2], left: v[3]);
  }
}

/// Rounded corners, in the same order as the web's border-radius: '8' every
/// corner; '8,4' top-left and bottom-right 8, the two others 4; '8,4,2'
/// top-left 8, top-right and bottom-left 4, bottom-right 2; '1,2,3,4'
/// top-left, top-right, bottom-right, bottom-left. No value gives square
/// corners (null).
BorderRadius? parseBorderRadius(String? text) {
  final List<double> v = _lengths(text);
  if (v.isEmpty) return null;
  double topLeft = v[0];
  double topRight = v[0];
  double bottomRight = v[0];
  double bottomLeft = v[0];
  if (v.length == 2) {
    topRight = v[1];
    bottomLeft = v[1];
  } else if (v.length == 3) {
    topRight = v[1];
    bottomLeft = v[1];
    bottomRight = v[2];
  } else if (v.length >= 4) {
    topRight = v[1];
    bottomRight = v[2];
    bottomLeft = v[3];
  }
  return BorderRadius.only(
    topLeft: Radius.circular(topLeft),
    topRight: Radius.circular(topRight),
    bottomRight: Radius.circular(bottomRight),
    bottomLeft: Radius.circular(bottomLeft),
  );
}

const Map<String, AlignmentGeometry> _alignments = <String, AlignmentGeometry>{
  'topleft': Alignment.topLeft,
  'top': Alignment.topCenter,
  'topcenter': Alignment.topCenter,
  'topright': Alignment.topRight,
  'left': Alignment.centerLeft,
  'centerleft': Alignment.centerLeft,
  'center': Alignment.center,
  'centre': Alignment.center,
  'middle': Alignment.center,
  'right': Alignment.centerRight,
  'centerright': Alignment.centerRight,
  'bottomleft': Alignment.bottomLeft,
  'bottom': Alignment.bottomCenter,
  'bottomcenter': Alignment.bottomCenter,
  'bottomright': Alignment.bottomRight,
  'start': AlignmentDirectional.centerStart,
  'centerstart': AlignmentDirectional.centerStart,
  'end': AlignmentDirectional.centerEnd,
  'centerend': AlignmentDirectional.centerEnd,
  'topstart': AlignmentDirectional.topStart,
  'topend': AlignmentDirectional.topEnd,
  'bottomstart': AlignmentDirectional.bottomStart,
  'bottomend': AlignmentDirectional.bottomEnd,
};

/// The place of a child in its box: Flutter's alignment names in any letter
/// case ('center', 'topLeft', 'bottom_right', 'Alignment.centerLeft'), the
/// single words 'top', 'bottom', 'left', 'right', and 'start' / 'end', which
/// follow the text direction. Null (no alignment) for anything else.
AlignmentGeometry? parseAlignment(String? text) {
  if (isNoValue(text)) return null;
  return _alignments[_word(text!)];
}

/// The alignment of a text's lines: 'left', 'right', 'center', 'justify',
/// 'start', 'end', or an alignment name whose side says it ('topLeft' gives
/// left). Null (the text's default) for anything else.
TextAlign? parseTextAlign(String? text) {
  if (isNoValue(text)) return null;
  final String word = _word(text!);
  if (word == 'justify') return TextAlign.justify;
  if (word.endsWith('left')) return TextAlign.left;
  if (word.endsWith('right')) return TextAlign.right;
  if (word.endsWith('center') || word == 'centre' || word == 'middle') {
    return TextAlign.center;
  }
  if (word.endsWith('start')) return TextAlign.start;
  if (word.endsWith('end')) return TextAlign.end;
  return null;
}

const Map<String, FontWeight> _weights = <String, FontWeight>{
  'thin': FontWeight.w100,
  'hairline': FontWeight.w100,
  'extralight': FontWeight.w200,
  'ultralight': FontWeight.w200,
  'light': FontWeight.w300,
  'normal': FontWeight.w400,
  'regular': FontWeight.w400,
  'medium': FontWeight.w500,
  'semibold': FontWeight.w600,
  'demibold': FontWeight.w600,
  'bold': FontWeight.w700,
  'extrabold': FontWeight.w800,
  'ultrabold': FontWeight.w800,
  'black': FontWeight.w900,
  'heavy': FontWeight.w900,
};

/// The weight nearest to a number such as 400 or 650, from w100 to w900.
FontWeight _weightNear(double value) {
  final int index = ((value / 100).round() - 1).clamp(0, 8).toInt();
  return FontWeight.values[index];
}

/// A font weight: 'bold', 'normal', 'light' and the other usual names, 'w600'
/// or 'FontWeight.w600', or a number ('400'). Null (the inherited weight) for
/// anything else.
FontWeight? parseFontWeight(String? text) {
  if (isNoValue(text)) return null;
  final double? number = parseNumber(text);
  if (number != null) return _weightNear(number);
  final String word = _word(text!);
  if (word.startsWith('w')) {
    final double? value = parseNumber(word.substring(1));
    if (value != null) return _weightNear(value);
  }
  return _weights[word];
}

/// What a text does with what does not fit: 'clip', 'fade', 'ellipsis' (also
/// '...') or 'visible'. Null (the default) for anything else.
TextOverflow? parseTextOverflow(String? text) {
  if (isNoValue(text)) return null;
  final String t = text!.trim();
  if (t == '...') return TextOverflow.ellipsis;
  switch (_word(t)) {
    case 'clip':
      return TextOverflow.clip;
    case 'fade':
      return TextOverflow.fade;
    case 'ellipsis':
      return TextOverflow.ellipsis;
    case 'visible':
      return TextOverflow.visible;
  }
  return null;
}

/// A colour written in hexadecimal: '#RRGGBB', '#AARRGGBB', '0xAARRGGBB' or
/// the bare digits. Null for anything else.
Color? parseHexColor(String? text) {
  if (isNoValue(text)) return null;
  String t = text!.trim().toLowerCase();
  if (t.startsWith('#')) {
    t = t.substring(1);
  } else if (t.startsWith('0x')) {
    t = t.substring(2);
  }
  if (t.length == 6) t = 'ff$t';
  if (!RegExp(r'^[0-9a-f]{8}$').hasMatch(t)) return null;
  return Color(int.parse(t, radix: 16));
}

/// Box shadows from a description in the order of the web's box-shadow:
///
///     offsetX,offsetY[,blurRadius[,spreadRadius[,colour]]]
///
/// for example '0,2,6' or '0,4,8,1,#40000000'. Several shadows are joined
/// with ';'. A missing blur or spread is 0; a missing colour is
/// [defaultColor], or a soft black when that is null too. A shadow needs at
/// least its two offsets: parts with fewer values are skipped, and a
/// description without any shadow gives null.
List<BoxShadow>? parseShadows(String? text, Color? defaultColor) {
  if (isNoValue(text)) return null;
  final List<BoxShadow> shadows = <BoxShadow>[];
  for (final String shadow in text!.split(';')) {
    final List<String> parts = shadow.split(',');
    if (parts.length < 2) continue;
    final double x = parseNumber(parts[0]) ?? 0.0;
    final double y = parseNumber(parts[1]) ?? 0.0;
    final double blur = parts.length > 2 ? (parseNumber(parts[2]) ?? 0.0) : 0.0;
    final double spread = parts.length > 3 ? (parseNumber(parts[3]) ?? 0.0) : 0.0;
    final Color? colour = parts.length > 4 ? parseHexColor(parts[4]) : null;
    shadows.add(BoxShadow(
      color: colour ?? defaultColor ?? const Color(0x42000000),
      offset: Offset(x, y),
      blurRadius: blur < 0 ? 0.0 : blur,
      spreadRadius: spread,
    ));
  }
  return shadows.isEmpty ? null : shadows;
}

/// The vertical part of a column's alignment text ('top...', 'center...',
/// 'bottom...', or a main-axis name such as 'spaceBetween').
MainAxisAlignment? _mainAxisWord(String word) {
  switch (word) {
    case 'start':
    case 'top':
      return MainAxisAlignment.start;
    case 'center':
    case 'centre':
    case 'middle':
      return MainAxisAlignment.center;
    case 'end':
    case 'bottom':
      return MainAxisAlignment.end;
    case 'spacebetween':
      return MainAxisAlignment.spaceBetween;
    case 'spacearound':
      return MainAxisAlignment.spaceAround;
    case 'spaceevenly':
      return MainAxisAlignment.spaceEvenly;
  }
  return null;
}

/// The horizontal part of a column's alignment text.
CrossAxisAlignment? _crossAxisWord(String word) {
  switch (word) {
    case 'start':
    case 'left':
      return CrossAxisAlignment.start;
    case 'center':
    case 'centre':
    case 'middle':
      return CrossAxisAlignment.center;
    case 'end':
    case 'right':
      return CrossAxisAlignment.end;
    case 'stretch':
      return CrossAxisAlignment.stretch;
  }
  return null;
}

/// How a column spreads its children from top to bottom, from its alignment
/// text. Either 'main,cross' ('spaceBetween,start'), or one word: an
/// alignment name whose first part gives the vertical place ('topLeft',
/// 'center', 'bottomRight'), or a main-axis name ('spaceEvenly'). Top (start)
/// for anything else.
MainAxisAlignment columnMainAxis(String? text) {
  if (isNoValue(text)) return MainAxisAlignment.start;
  final List<String> parts = text!.split(',');
  final String word = _word(parts[0]);
  final MainAxisAlignment? named = _mainAxisWord(word);
  if (named != null || parts.length > 1) return named ?? MainAxisAlignment.start;
  if (word.startsWith('top')) return MainAxisAlignment.start;
  if (word.startsWith('center')) return MainAxisAlignment.center;
  if (word.startsWith('bottom')) return MainAxisAlignment.end;
  return MainAxisAlignment.start;
}

/// How a column places its children from side to side, from the same text:
/// the second part of 'main,cross', or the side of an alignment name ('left',
/// 'topRight', 'center'), or 'stretch'; 'start' and 'end' follow the text
/// direction. Centred for anything else, as a Flutter column does.
CrossAxisAlignment columnCrossAxis(String? text) {
  if (isNoValue(text)) return CrossAxisAlignment.center;
  final List<String> parts = text!.split(',');
  if (parts.length > 1) {
    return _crossAxisWord(_word(parts[1])) ?? CrossAxisAlignment.center;
  }
  final String word = _word(parts[0]);
  final CrossAxisAlignment? named = _crossAxisWord(word);
  if (named != null) return named;
  if (word.endsWith('left') || word.endsWith('start')) return CrossAxisAlignment.start;
  if (word.endsWith('right') || word.endsWith('end')) return CrossAxisAlignment.end;
  return CrossAxisAlignment.center;
}
