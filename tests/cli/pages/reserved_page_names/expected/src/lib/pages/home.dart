import 'package:flutter/material.dart';

import 'Page.dart' ;
import 'HOME.dart' ;
import 'nul.dart' ;
import 'CONIN\$.dart' ;
import 'com0.dart' ;
import 'my-page.dart' ;
import '2fa.dart' ;
import '_hidden.dart' ;
import 'text.dart' ;

class Home extends StatefulWidget {
  @override
  State<StatefulWidget> createState() => _HomeState();
}

class _HomeState extends State<Home> {


  @override
  Widget build(BuildContext context) {


    return Scaffold(
      appBar: 
,
      bottomNavigationBar: /**navbar*/null/*navbar**/,
      body: Container(
        
        
        child:Column(
            children: [
                null ,

                
            ],
            ),

        ),

    );
  }
}
