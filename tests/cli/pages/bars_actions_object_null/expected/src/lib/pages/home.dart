import 'package:flutter/material.dart';


class Home extends StatefulWidget {
  @override
  State<StatefulWidget> createState() => _HomeState();
}

class _HomeState extends State<Home> {
    /* begin objBar */
    AppBarProps objBar = new AppBarProps(
        title: 'Object',
        color: Colors.blue, 
        textColor: Colors.white , 
        hide: false, 
        back: false, 
        actions: <Widget>[],
    );
    /* end objBar */
    /* begin nullBar */
    AppBarProps nullBar = new AppBarProps(
        title: 'Null',
        color: Colors.red, 
        textColor: Colors.black , 
        hide: true, 
        back: false, 
        actions: <Widget>[],
    );
    /* end nullBar */


  @override
  Widget build(BuildContext context) {
    objBar.actions = <Widget>[
                IconButton(
                    icon: Icon(Icons.remove),
                    tooltip: 'Remove',
                    onPressed: () {
remove();
                    },
                ),
                IconButton(
                    icon: Icon(Icons.add),
                    tooltip: 'Add',
                    onPressed: () {
add();
                    },
                ),];
    nullBar.actions = <Widget>[];

    objBar.context = context;
    nullBar.context = context;

    return Scaffold(
      appBar: /*begin-objBar*/ 
        appBar: objBar.hide
            ? null 
            : AppBar(
                iconTheme: IconThemeData( 
                    color: objBar.textColor,
                ), 
                actions: objBar.actions ,
                backgroundColor: objBar.color,  
                title: Text( 
                    objBar.title, 
                    style: TextStyle( 
                        color: objBar.textColor,
                    ),
                ),
                leading: objBar.back
                    ? IconButton( 
                        icon: Icon(Icons.arrow_back),
                        onPressed: () => Navigator.of(context).pop(), 
                    ) 
                    : null,
                automaticallyImplyLeading: false,
            ),
        /*end-objBar*/
,
      bottomNavigationBar: /**navbar*/null/*navbar**/,
      body: Container(
        
        padding: EdgeInsets.all(8),
        child:Column(
            children: [
                /*begin-nullBar*/ 
        appBar: nullBar.hide
            ? null 
            : AppBar(
                iconTheme: IconThemeData( 
                    color: nullBar.textColor,
                ), 
                actions: nullBar.actions ,
                backgroundColor: nullBar.color,  
                title: Text( 
                    nullBar.title, 
                    style: TextStyle( 
                        color: nullBar.textColor,
                    ),
                ),
                leading: nullBar.back
                    ? IconButton( 
                        icon: Icon(Icons.arrow_back),
                        onPressed: () => Navigator.of(context).pop(), 
                    ) 
                    : null,
                automaticallyImplyLeading: false,
            ),
        /*end-nullBar*/

                
            ],
            ),

        ),

    );
  }
}
