import 'package:flutter/material.dart';


class Home extends StatefulWidget {
  @override
  State<StatefulWidget> createState() => _HomeState();
}

class _HomeState extends State<Home> {
    /* begin hello */
    TextProps hello = new TextProps(
        text: 'Hello',
        height: 1,
        color: Colors.black,
        hide: false,
        softWrap:true,
        align: 'left',
        font: null,
        maxLine: 1,
        overflow: 'clip',
        size: 14,
        weight: 'normal',
    );
    /* end hello */
    /* begin noTap */
    NavProp noTap = NavProp( 
        color: Colors.teal, 
        bgColor: Colors.white,
        index: 0, 
        hide: false, 
        unselectedItemColor: Colors.grey, 
        items: <BottomNavigationBarItem>[], 
    );  
    /* end noTap */


  @override
  Widget build(BuildContext context) {

    hello.context = context;
    noTap.context = context;

    return Scaffold(
      appBar: 
,
      bottomNavigationBar: /** error: '{ "type" : "nav", "name" : "noTap", "items" : [{ "icon" : "home", "label" : "Home" }, { "icon" : "info", "label" : "About" }], "color" : "Colors.teal", "bgColor" : "Colors.white", "index" : 0, "hide" : false, "unselectedItemColor" : "Colors.grey" }' **/,
      body: Container(
        
        padding: EdgeInsets.all(8),
        child:Column(
            children: [
                /*begin-hello*/ 
        Offstage(
            offstage: hello.hide,
            child: Text(
                hello.text,
                textAlign: hello.getAlign(),
                maxLines: hello.getMaxLine(),
                overflow: hello.getOverflow(),
                softWrap: hello.softWrap,
                style: TextStyle(
                    fontSize: hello.size,
                    color: hello.color,
                    height: hello.height,
                    fontWeight: hello.getWeight(),
                ),
            ),
        ),
        /*end-hello*/

                
            ],
            ),

        ),

    );
  }
}
