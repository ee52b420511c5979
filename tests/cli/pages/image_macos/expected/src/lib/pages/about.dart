import 'package:flutter/material.dart';

import 'home.dart' ;

class About extends StatefulWidget {
  @override
  State<StatefulWidget> createState() => _AboutState();
}

class _AboutState extends State<About> {
    /* begin map */
    ImageProp map = new ImageProp(
        padding: '4',
        hide: false,
        align: 'center',
        width: '64',
        height: '64',
        isOnline: false,
        fit: 'cover',
        image: 'data:image/svg+xml;base64,PHN2ZyB4bWxucz0iaHR0cDovL3d3dy53My5vcmcvMjAwMC9zdmciIHdpZHRoPSI0IiBoZWlnaHQ9IjQiPjxyZWN0IHdpZHRoPSI0IiBoZWlnaHQ9IjQiIGZpbGw9InRlYWwiLz48L3N2Zz4=',
    );
    /* end map */


  @override
  Widget build(BuildContext context) {

    map.context = context;

    return Scaffold(
      appBar: 
,
      bottomNavigationBar: /**navbar*/null/*navbar**/,
      body: Container(
        alignment: Alignment.topCenter,
        padding: EdgeInsets.all(0),
        child:Column(
            children: [
                /*begin-map*/ 
        Offstage(
            offstage: map.hide,
            child: Container(
                alignment: map.getAlign(),
                padding: map.getPadding(),
                child: !map.isOnline
                    ? Image.memory(
                        map.getImage(),
                        width: map.getWidth(),
                        height: map.getHeight(),
                        fit: map.getFit(),
                    )
                    : Image.network(
                        map.image,
                        width: map.getWidth(),
                        height: map.getHeight(),
                        fit: map.getFit(),
                ),
            ),
        ),
        /*end-map*/

                
            ],
            ),

        ),

    );
  }
}
