import 'package:flutter/material.dart';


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


  @override
  Widget build(BuildContext context) {

    logo.context = context;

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

                /** error: '{ "type" : "image", "name" : "blank", "isOnline" : false, "image" : "data:image/png;base64,", "padding" : "4", "hide" : false, "align" : "center", "width" : "64", "height" : 64, "fit" : "cover" }' **/
                /** error: '{ "type" : "image", "name" : "junk", "isOnline" : false, "image" : "data:image/png;base64,!!!!", "padding" : "4", "hide" : false, "align" : "center", "width" : "64", "height" : 64, "fit" : "cover" }' **/
                /** error: '{ "type" : "image", "name" : "photo", "isOnline" : false, "image" : "images/photo.png", "padding" : "4", "hide" : false, "align" : "center", "width" : "64", "height" : 64, "fit" : "cover" }' **/
                /** error: '{ "type" : "image", "name" : "logo", "isOnline" : false, "image" : "data:image/png;base64,QUJD", "padding" : "4", "hide" : false, "align" : "center", "width" : "64", "height" : 64, "fit" : "cover" }' **/
                /** error: '{ "type" : "image", "name" : "Logo", "isOnline" : false, "image" : "data:image/png;base64,QUJD", "padding" : "4", "hide" : false, "align" : "center", "width" : "64", "height" : 64, "fit" : "cover" }' **/
                /** error: '{ "type" : "image", "name" : "my #1", "isOnline" : false, "image" : "data:image/png;base64,QUJD", "padding" : "4", "hide" : false, "align" : "center", "width" : "64", "height" : 64, "fit" : "cover" }' **/
                /** error: '{ "type" : "image", "name" : "flag", "isOnline" : "yes", "image" : "data:image/png;base64,QUJD", "padding" : "4", "hide" : false, "align" : "center", "width" : "64", "height" : 64, "fit" : "cover" }' **/
                
            ],
            ),

        ),

        ),

    );
  }
}
