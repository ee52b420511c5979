import 'package:flutter/material.dart';


class Home extends StatefulWidget {
  @override
  State<StatefulWidget> createState() => _HomeState();
}

class _HomeState extends State<Home> {
    /* begin top */
    AppBarProps top = new AppBarProps(
        title: 'Bars & more',
        color: Colors.teal, 
        textColor: Colors.white , 
        hide: false, 
        back: true, 
        actions: <Widget>[],
    );
    /* end top */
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
    /* begin bottom */
    NavProp bottom = NavProp( 
        color: Colors.teal, 
        bgColor: Colors.white,
        index: 0, 
        hide: false, 
        unselectedItemColor: Colors.grey, 
        items: <BottomNavigationBarItem>[], 
    );  
    /* end bottom */


  @override
  Widget build(BuildContext context) {
    top.actions = <Widget>[
                IconButton(
                    icon: Icon(null),
                    tooltip: 'It\'s mine',
                    onPressed: () {
Navigator.of(context).pop();
                    },
                ),
                IconButton(
                    icon: Icon(Icons.search),
                    tooltip: 'Search',
                    onPressed: () {
setState(() {
  query = '';
});
                    },
                ),];

    top.context = context;
    hello.context = context;
    bottom.context = context;

    return Scaffold(
      appBar: /*begin-top*/ 
        appBar: top.hide
            ? null 
            : AppBar(
                iconTheme: IconThemeData( 
                    color: top.textColor,
                ), 
                actions: top.actions ,
                backgroundColor: top.color,  
                title: Text( 
                    top.title, 
                    style: TextStyle( 
                        color: top.textColor,
                    ),
                ),
                leading: top.back
                    ? IconButton( 
                        icon: Icon(Icons.arrow_back),
                        onPressed: () => Navigator.of(context).pop(), 
                    ) 
                    : null,
                automaticallyImplyLeading: false,
            ),
        /*end-top*/
,
      bottomNavigationBar: /*begin-bottom*/ 
        bottomNavigationBar: bottom.hide ? null : BottomNavigationBar( 
            backgroundColor: bottom.bgColor, 
            unselectedItemColor: bottom.unselectedItemColor,
            currentIndex: bottom.index,
            selectedItemColor: bottom.color, 
             type: BottomNavigationBarType.fixed,  
            onTap: (index){  
                setState(() { 
                    bottom.index = index;   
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
        /*end-bottom*/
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
