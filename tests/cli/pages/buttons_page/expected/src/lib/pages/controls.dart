import 'package:flutter/material.dart';


class Controls extends StatefulWidget {
  @override
  State<StatefulWidget> createState() => _ControlsState();
}

class _ControlsState extends State<Controls> {
    /* begin buy */
    ButtonProp buy = new ButtonProp(
        height: '40',
        width: '160',
        size: 14,
        icon: null,
        text: 'It\'s \$5',
        padding: '8,16',
        margin: '4',
        hide: false,
        color: Colors.white,
        bgColor: Colors.teal,
        borderRadius: '8',
        noIcon: true,
        noText: false,
    );
    /* end buy */
    /* begin fab */
    CircleButtonProp fab = new CircleButtonProp(
        size: 24,
        icon: Icons.add,
        padding: '12',
        hide: false,
        color: Colors.white,
        bgColor: Colors.pink,
    );
    /* end fab */
    /* begin news */
    ToggleProp news = new ToggleProp(
        hide: false, 
        color: Colors.black,
        activeColor: Colors.teal,
        bgColor: Colors.white,
        maxLine: 1,
        text: 'News',
        padding: '8',
        size: 1.4500000000000000E+001,
        enabled: false, 
        state: true, 
    );
    /* end news */
    /* begin orphan */
    ButtonProp orphan = new ButtonProp(
        height: '40',
        width: '160',
        size: 14,
        icon: Icons.add,
        text: 'Half',
        padding: '8',
        margin: '4',
        hide: false,
        color: Colors.white,
        bgColor: Colors.teal,
        borderRadius: '8',
        noIcon: false,
        noText: false,
    );
    /* end orphan */


  @override
  Widget build(BuildContext context) {

    buy.context = context;
    fab.context = context;
    news.context = context;
    orphan.context = context;

    return Scaffold(
      appBar: 
,
      bottomNavigationBar: /**navbar*/null/*navbar**/,
      body: SingleChildScrollView(
        child: Container(
        alignment: Alignment.topCenter,
        padding: EdgeInsets.all(8),
        child:Column(
            children: [
                /*begin-buy*/ 
        Offstage(
            offstage: buy.hide,
            child: Container( child:  ElevatedButton(
                style: ButtonStyle(
                    shape: MaterialStateProperty.all(
                        RoundedRectangleBorder(
                            borderRadius: buy.getBorderRadius(),
                        ),
                    ),
                    backgroundColor:
                        MaterialStateProperty.all<Color>(buy.bgColor),
                    padding: MaterialStateProperty.all<EdgeInsets>(
                        buy.getPadding()),
                ),
                child: Container(
                    width: buy.getWidth(),
                    height: buy.getHeight(),
                    child: Row(
                        mainAxisAlignment: MainAxisAlignment.center,
                        children: [
                            Offstage( offstage: buy.noIcon, child: Icon(
                                buy.icon,
                                size: buy.size * 1.4,
                                color: buy.color,
                            ), ),
                            Offstage( offstage: buy.noText , child: Text(
                                buy.text,
                                style: TextStyle(
                                    color: buy.color,
                                    fontSize: buy.size,
                                ),
                            ),),
                        ],
                    )),
                onPressed: () async {
                    setState(() {
                        buy.text = 'Bought';
  buy.bgColor = Colors.green;
                    });
                },
                onLongPress: () async {
                    setState(() {
                        
                    });
                },
            ),
            margin: buy.getMargin(),
            ),
        ),
        /*end-buy*/

                /*begin-fab*/ 
        Offstage(
            offstage: fab.hide,
            child: MaterialButton(
                shape: CircleBorder(),
                padding: fab.getPadding(),
                color: fab.bgColor,
                child:Icon(
                    fab.icon,
                    size: fab.size,
                    color: fab.color,
                ),
                onPressed: () async {
                    setState(() {
                        fab.icon = Icons.check;
                    });
                },
                onLongPress: () async {
                    setState(() {
                fab.icon = Icons.add;
    fab.size = 30;
                    });
                },
                ),
            ),
        /*end-fab*/

                /*begin-news*/ 
        Offstage(
            offstage: news.hide,
            child: Container(
                padding: news.getPadding(),
                color: news.bgColor,
                child: Row(
                    mainAxisAlignment: MainAxisAlignment.spaceBetween,
                    children: [
                        Text(
                            news.text,
                            maxLines: news.maxLine,
                            style: TextStyle(
                                color: news.color,
                                fontSize: news.size,
                            ),
                        ),
                        Switch(
                            value: news.state,
                            onChanged: (state) async {
                                setState(() {
                                    if (news.enabled) {
                                        news.state = state;
                                    }
buy.text = state ? 'On' : 'Off';

                                });
                        }),
                    ],
                ),
            ),
        ),
        /*end-news*/

                /** error: '{ "type" : "button", "name" : "orphan", "height" : "40", "width" : "160", "size" : 14, "icon" : "add", "text" : "Half", "padding" : "8", "margin" : "4", "hide" : false, "color" : "Colors.white", "bgColor" : "Colors.teal", "borderRadius" : "8", "noIcon" : false, "noText" : false, "onPressed" : "" }' **/
                
            ],
            ),

        ),

        ),

    );
  }
}
