import 'package:flutter/material.dart';

import 'home.dart' ;
import 'about.dart' ;

class Shop extends StatefulWidget {
  @override
  State<StatefulWidget> createState() => _ShopState();
}

class _ShopState extends State<Shop> {


  @override
  Widget build(BuildContext context) {


    return Scaffold(
      appBar: 
,
      bottomNavigationBar: /**navbar*/null/*navbar**/,
      body: Container(
        alignment: Alignment.topLeft,
        
        child:Column(
            children: [
                /** error: unknown_y not compatiable  **/
                
            ],
            ),

        ),

    );
  }
}
