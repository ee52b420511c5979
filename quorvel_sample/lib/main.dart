// The application's entry point. Quorvel Engine rewrites this file at every
// build from the project's settings: language and country, main colour, text
// direction, dark theme and the page that opens first.
import 'package:flutter/material.dart';
import 'package:flutter_localizations/flutter_localizations.dart';

import 'app.dart';
/**import*/import 'pages/page.dart';/*import**/

void main() {
  app.mainColor = /**app.appColor*/Colors.blue/*app.appColor**/;
  /**app.isDark*/app.darkTheme = true;/*app.isDark**/
  runApp(const QuorvelApp());
}

class QuorvelApp extends StatelessWidget {
  const QuorvelApp({Key? key}) : super(key: key);

  @override
  Widget build(BuildContext context) {
    final Locale locale = app.locale(/**app.lang*/'en'/*app.lang**/, /**app.country*/'US'/*app.country**/);
    return MaterialApp(
      debugShowCheckedModeBanner: false,
      theme: app.theme(),
      locale: locale,
      supportedLocales: <Locale>[locale],
      localizationsDelegates: GlobalMaterialLocalizations.delegates,
      // The project decides the text direction, whatever the language.
      builder: (BuildContext context, Widget? child) => Directionality(
        textDirection: TextDirection./**app.isRTL*/ltr/*app.isRTL**/,
        child: child ?? const SizedBox.shrink(),
      ),
      home: /**app.mainPage*/TemplatePage()/*app.mainPage**/,
    );
  }
}
