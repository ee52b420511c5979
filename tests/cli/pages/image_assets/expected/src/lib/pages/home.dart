import 'package:flutter/material.dart';

import 'about.dart' ;

class Home extends StatefulWidget {
  @override
  State<StatefulWidget> createState() => _HomeState();
}

class _HomeState extends State<Home> {
    /* begin logo */
    ImageProp logo = new ImageProp(
        padding: '4',
        hide: false,
        align: 'center',
        width: '64',
        height: '64',
        isOnline: false,
        fit: 'cover',
        image: 'assets/images/home-logo.png',
    );
    /* end logo */
    /* begin banner */
    ImageProp banner = new ImageProp(
        padding: '4',
        hide: false,
        align: 'center',
        width: 'infinity',
        height: '64',
        isOnline: false,
        fit: 'fitWidth',
        image: 'assets/images/home-banner.jpeg',
    );
    /* end banner */
    /* begin web */
    ImageProp web = new ImageProp(
        padding: '4',
        hide: true,
        align: 'center',
        width: '64',
        height: '64',
        isOnline: true,
        fit: 'cover',
        image: 'https://example.com/pic.png?size=2&name=Bob\'s',
    );
    /* end web */


  @override
  Widget build(BuildContext context) {

    logo.context = context;
    banner.context = context;
    web.context = context;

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
                /*begin-logo*/ 
        Offstage(
            offstage: logo.hide,
            child: Container(
                alignment: logo.getAlign(),
                padding: logo.getPadding(),
                child: !logo.isOnline
                    ? Image.asset(
                        logo.image,
                        width: logo.getWidth(),
                        height: logo.getHeight(),
                        fit: logo.getFit(),
                    )
                    : Image.network(
                        logo.image,
                        width: logo.getWidth(),
                        height: logo.getHeight(),
                        fit: logo.getFit(),
                ),
            ),
        ),
        /*end-logo*/

                /*begin-banner*/ 
        Offstage(
            offstage: banner.hide,
            child: Container(
                alignment: banner.getAlign(),
                padding: banner.getPadding(),
                child: !banner.isOnline
                    ? Image.asset(
                        banner.image,
                        width: banner.getWidth(),
                        height: banner.getHeight(),
                        fit: banner.getFit(),
                    )
                    : Image.network(
                        banner.image,
                        width: banner.getWidth(),
                        height: banner.getHeight(),
                        fit: banner.getFit(),
                ),
            ),
        ),
        /*end-banner*/

                /*begin-web*/ 
        Offstage(
            offstage: web.hide,
            child: Container(
                alignment: web.getAlign(),
                padding: web.getPadding(),
                child: !web.isOnline
                    ? Image.asset(
                        web.image,
                        width: web.getWidth(),
                        height: web.getHeight(),
                        fit: web.getFit(),
                    )
                    : Image.network(
                        web.image,
                        width: web.getWidth(),
                        height: web.getHeight(),
                        fit: web.getFit(),
                ),
            ),
        ),
        /*end-web*/

                /** error: '{ "type" : "image", "name" : "../evil", "isOnline" : false, "image" : "data:image/png;base64,QUJD", "padding" : "4", "hide" : false, "align" : "center", "width" : "64", "height" : 64, "fit" : "cover" }' **/
                /** error: '{ "type" : "image", "name" : "sneaky", "isOnline" : false, "image" : "data:image/..\\\\..\\\\x;base64,QUJD", "padding" : "4", "hide" : false, "align" : "center", "width" : "64", "height" : 64, "fit" : "cover" }' **/
                /** error: '{ "type" : "image", "name" : "empty", "isOnline" : "FALSE", "image" : "data:image/gif;base64,Q", "padding" : "4", "hide" : false, "align" : "center", "width" : "64", "height" : 64, "fit" : "cover" }' **/
                
            ],
            ),

        ),

        ),

    );
  }
}
