import 'package:flutter/material.dart';


class Home extends StatefulWidget {
  @override
  State<StatefulWidget> createState() => _HomeState();
}

class _HomeState extends State<Home> {
    /* begin first */
    NavProp first = NavProp( 
        color: Colors.teal, 
        bgColor: Colors.white,
        index: 0, 
        hide: false, 
        unselectedItemColor: Colors.grey, 
        items: <BottomNavigationBarItem>[], 
    );  
    /* end first */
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
    /* begin second */
    NavProp second = NavProp( 
        color: Colors.teal, 
        bgColor: Colors.white,
        index: 1, 
        hide: false, 
        unselectedItemColor: Colors.grey, 
        items: <BottomNavigationBarItem>[], 
    );  
    /* end second */


  @override
  Widget build(BuildContext context) {

    first.context = context;
    hello.context = context;
    second.context = context;

    return Scaffold(
      appBar: 
,
      bottomNavigationBar: /*begin-first*/ 
        bottomNavigationBar: first.hide ? null : BottomNavigationBar( 
            backgroundColor: first.bgColor, 
            unselectedItemColor: first.unselectedItemColor,
            currentIndex: first.index,
            selectedItemColor: first.color, 
             type: BottomNavigationBarType.fixed,  
            onTap: (index){  
                setState(() { 
                    first.index = index;   
                        if (index == 1) {
 Navigator.of(context).pushNamed('/about');
}
                     }); 
                },
            items: <BottomNavigationBarItem>[
                BottomNavigationBarItem(
                    icon: Icon(Icons.home),
                    label: 'Home',
                ),
                BottomNavigationBarItem(
                    icon: Icon(Icons.info),
                    label: 'About',
                ),],
        ),   
        /*end-first*/
,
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
