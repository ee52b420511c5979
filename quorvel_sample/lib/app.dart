// The application object `app`: the settings that the entry file gives the
// running application, and the helpers that the pages call.
import 'package:flutter/material.dart';
import 'package:flutter_localizations/flutter_localizations.dart';

class AppSettings {
  /// The application's main colour, as the project file gives it; null when
  /// it gives none.
  Color? mainColor;

  /// True for an application that uses the dark theme.
  bool darkTheme = false;

  /// The main colour; blue when the project gives none.
  Color get color => mainColor ?? Colors.blue;

  /// [color] itself when one is given, otherwise the main colour: a border
  /// without a colour of its own takes the application's colour.
  Color colorOrMainColor(Color? color) => color ?? this.color;

  /// True for an application that uses the dark theme.
  bool isDark() => darkTheme;

  /// The theme of the whole application, built around the main colour.
  ThemeData theme() {
    return ThemeData(
      colorScheme: ColorScheme.fromSeed(
        seedColor: color,
        brightness: isDark() ? Brightness.dark : Brightness.light,
      ),
    );
  }

  /// The application's locale from the project's language and country codes.
  /// Material's own texts (tooltips, dialogs, pickers) exist for a fixed set
  /// of languages; a language outside it falls back to English so that those
  /// widgets keep their texts.
  Locale locale(String language, String country) {
    final String lang = language.trim().isEmpty ? 'en' : language.trim();
    final String? region = country.trim().isEmpty ? null : country.trim();
    final Locale wanted = Locale(lang, region);
    if (GlobalMaterialLocalizations.delegate.isSupported(wanted)) {
      return wanted;
    }
    return const Locale('en', 'US');
  }
}

/// The one application object; the entry file fills it before the first
/// frame.
final AppSettings app = AppSettings();
