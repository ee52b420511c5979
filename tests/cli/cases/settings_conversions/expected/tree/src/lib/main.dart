import 'package:flutter/material.dart';
import 'pages/shop.dart';

void main() => runApp(const App());

class App extends StatelessWidget {
  const App({super.key});

  @override
  Widget build(BuildContext context) {
    return MaterialApp(
      locale: Locale('en', 'US'),
      theme: ThemeData(primaryColor: Colors.teal),
      /**app.isDark*/darkTheme: ThemeData.dark(),
      themeMode: ThemeMode.dark,/*app.isDark**/
      builder: (context, child) => Directionality(
        textDirection: TextDirection.ltr,
        child: child!,
      ),
      home: Shop(),
    );
  }
}
