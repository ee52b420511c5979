import 'package:flutter/material.dart';

import 'home.dart' ;
import 'shop.dart' ;

class About extends StatefulWidget {
  @override
  State<StatefulWidget> createState() => _AboutState();
}

class _AboutState extends State<About> {


  @override
  Widget build(BuildContext context) {


    return Scaffold(
      appBar: 
,
      bottomNavigationBar: /**navbar*/null/*navbar**/,
      body: SingleChildScrollView(
        child: Container(
        
        padding: EdgeInsets.only(top:1,
right:2,
bottom:3,
left:2,
),

        child:Column(
            children: [
                null ,

                
            ],
            ),

        ),

        ),

    );
  }
}
