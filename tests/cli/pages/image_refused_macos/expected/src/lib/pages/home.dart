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
        image: 'data:image/png;base64,iVBORw0KGgoAAAANSUhEUgAAAAIAAAACCAIAAAD91JpzAAAAEklEQVR42mP4z8DAAMIM/4EAAB/uBfvxq7p3AAAAAElFTkSuQmCC',
    );
    /* end logo */
    /* begin blank */
    ImageProp blank = new ImageProp(
        padding: '4',
        hide: false,
        align: 'center',
        width: '64',
        height: '64',
        isOnline: false,
        fit: 'cover',
        image: 'data:image/png;base64,',
    );
    /* end blank */
    /* begin junk */
    ImageProp junk = new ImageProp(
        padding: '4',
        hide: false,
        align: 'center',
        width: '64',
        height: '64',
        isOnline: false,
        fit: 'cover',
        image: 'data:image/png;base64,!!!!',
    );
    /* end junk */
    /* begin photo */
    ImageProp photo = new ImageProp(
        padding: '4',
        hide: false,
        align: 'center',
        width: '64',
        height: '64',
        isOnline: false,
        fit: 'cover',
        image: 'images/photo.png',
    );
    /* end photo */
    /* begin logo */
    ImageProp logo = new ImageProp(
        padding: '4',
        hide: false,
        align: 'center',
        width: '64',
        height: '64',
        isOnline: false,
        fit: 'cover',
        image: 'data:image/png;base64,QUJD',
    );
    /* end logo */
    /* begin Logo */
    ImageProp Logo = new ImageProp(
        padding: '4',
        hide: false,
        align: 'center',
        width: '64',
        height: '64',
        isOnline: false,
        fit: 'cover',
        image: 'data:image/png;base64,QUJD',
    );
    /* end Logo */


  @override
  Widget build(BuildContext context) {

    logo.context = context;
    blank.context = context;
    junk.context = context;
    photo.context = context;
    logo.context = context;
    Logo.context = context;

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
                    ? Image.memory(
                        logo.getImage(),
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

                /*begin-blank*/ 
        Offstage(
            offstage: blank.hide,
            child: Container(
                alignment: blank.getAlign(),
                padding: blank.getPadding(),
                child: !blank.isOnline
                    ? Image.memory(
                        blank.getImage(),
                        width: blank.getWidth(),
                        height: blank.getHeight(),
                        fit: blank.getFit(),
                    )
                    : Image.network(
                        blank.image,
                        width: blank.getWidth(),
                        height: blank.getHeight(),
                        fit: blank.getFit(),
                ),
            ),
        ),
        /*end-blank*/

                /*begin-junk*/ 
        Offstage(
            offstage: junk.hide,
            child: Container(
                alignment: junk.getAlign(),
                padding: junk.getPadding(),
                child: !junk.isOnline
                    ? Image.memory(
                        junk.getImage(),
                        width: junk.getWidth(),
                        height: junk.getHeight(),
                        fit: junk.getFit(),
                    )
                    : Image.network(
                        junk.image,
                        width: junk.getWidth(),
                        height: junk.getHeight(),
                        fit: junk.getFit(),
                ),
            ),
        ),
        /*end-junk*/

                /*begin-photo*/ 
        Offstage(
            offstage: photo.hide,
            child: Container(
                alignment: photo.getAlign(),
                padding: photo.getPadding(),
                child: !photo.isOnline
                    ? Image.memory(
                        photo.getImage(),
                        width: photo.getWidth(),
                        height: photo.getHeight(),
                        fit: photo.getFit(),
                    )
                    : Image.network(
                        photo.image,
                        width: photo.getWidth(),
                        height: photo.getHeight(),
                        fit: photo.getFit(),
                ),
            ),
        ),
        /*end-photo*/

                /*begin-logo*/ 
        Offstage(
            offstage: logo.hide,
            child: Container(
                alignment: logo.getAlign(),
                padding: logo.getPadding(),
                child: !logo.isOnline
                    ? Image.memory(
                        logo.getImage(),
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

                /*begin-Logo*/ 
        Offstage(
            offstage: Logo.hide,
            child: Container(
                alignment: Logo.getAlign(),
                padding: Logo.getPadding(),
                child: !Logo.isOnline
                    ? Image.memory(
                        Logo.getImage(),
                        width: Logo.getWidth(),
                        height: Logo.getHeight(),
                        fit: Logo.getFit(),
                    )
                    : Image.network(
                        Logo.image,
                        width: Logo.getWidth(),
                        height: Logo.getHeight(),
                        fit: Logo.getFit(),
                ),
            ),
        ),
        /*end-Logo*/

                /** error: '{ "type" : "image", "name" : "flag", "isOnline" : "yes", "image" : "data:image/png;base64,QUJD", "padding" : "4", "hide" : false, "align" : "center", "width" : "64", "height" : 64, "fit" : "cover" }' **/
                
            ],
            ),

        ),

        ),

    );
  }
}
