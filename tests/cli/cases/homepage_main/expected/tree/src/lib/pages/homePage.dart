import 'package:flutter/material.dart';

import 'about.dart' ;
import 'shop.dart' ;

class Homepage extends StatefulWidget {
  @override
  State<StatefulWidget> createState() => _HomepageState();
}

class _HomepageState extends State<Homepage> {


  @override
  Widget build(BuildContext context) {


    return Scaffold(
      appBar: 
,
      bottomNavigationBar: /**navbar*/null/*navbar**/,
      body:     SafeArea(
        child: Container(
        alignment: Alignment.topCenter,
        padding: EdgeInsets.all(8),
        child:Column(
            children: [
                /** error: unknown_x not compatiable  **/
                null ,

                
            ],
            ),

        ),

    ),
    );
  }
}
