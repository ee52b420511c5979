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
        image: 'data:image/png;base64,iVBORw0KGgoAAAANSUhEUgAAAAIAAAACCAIAAAD91JpzAAAAEklEQVR42mP4z8DAAMIM/4EAAB/uBfvxq7p3AAAAAElFTkSuQmCC',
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
        image: 'data:image/jpeg;base64,\r\n/9j/4AAQ\r\nSkZJRg==',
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
    /* begin ../evil */
    ImageProp ../evil = new ImageProp(
        padding: '4',
        hide: false,
        align: 'center',
        width: '64',
        height: '64',
        isOnline: false,
        fit: 'cover',
        image: 'data:image/png;base64,QUJD',
    );
    /* end ../evil */
    /* begin sneaky */
    ImageProp sneaky = new ImageProp(
        padding: '4',
        hide: false,
        align: 'center',
        width: '64',
        height: '64',
        isOnline: false,
        fit: 'cover',
        image: 'data:image/..\\..\\x;base64,QUJD',
    );
    /* end sneaky */
    /* begin empty */
    ImageProp empty = new ImageProp(
        padding: '4',
        hide: false,
        align: 'center',
        width: '64',
        height: '64',
        isOnline: false,
        fit: 'cover',
        image: 'data:image/gif;base64,Q',
    );
    /* end empty */


  @override
  Widget build(BuildContext context) {

    logo.context = context;
    banner.context = context;
    web.context = context;
    ../evil.context = context;
    sneaky.context = context;
    empty.context = context;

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

                /*begin-banner*/ 
        Offstage(
            offstage: banner.hide,
            child: Container(
                alignment: banner.getAlign(),
                padding: banner.getPadding(),
                child: !banner.isOnline
                    ? Image.memory(
                        banner.getImage(),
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
                    ? Image.memory(
                        web.getImage(),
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

                /*begin-../evil*/ 
        Offstage(
            offstage: ../evil.hide,
            child: Container(
                alignment: ../evil.getAlign(),
                padding: ../evil.getPadding(),
                child: !../evil.isOnline
                    ? Image.memory(
                        ../evil.getImage(),
                        width: ../evil.getWidth(),
                        height: ../evil.getHeight(),
                        fit: ../evil.getFit(),
                    )
                    : Image.network(
                        ../evil.image,
                        width: ../evil.getWidth(),
                        height: ../evil.getHeight(),
                        fit: ../evil.getFit(),
                ),
            ),
        ),
        /*end-../evil*/

                /*begin-sneaky*/ 
        Offstage(
            offstage: sneaky.hide,
            child: Container(
                alignment: sneaky.getAlign(),
                padding: sneaky.getPadding(),
                child: !sneaky.isOnline
                    ? Image.memory(
                        sneaky.getImage(),
                        width: sneaky.getWidth(),
                        height: sneaky.getHeight(),
                        fit: sneaky.getFit(),
                    )
                    : Image.network(
                        sneaky.image,
                        width: sneaky.getWidth(),
                        height: sneaky.getHeight(),
                        fit: sneaky.getFit(),
                ),
            ),
        ),
        /*end-sneaky*/

                /*begin-empty*/ 
        Offstage(
            offstage: empty.hide,
            child: Container(
                alignment: empty.getAlign(),
                padding: empty.getPadding(),
                child: !empty.isOnline
                    ? Image.memory(
                        empty.getImage(),
                        width: empty.getWidth(),
                        height: empty.getHeight(),
                        fit: empty.getFit(),
                    )
                    : Image.network(
                        empty.image,
                        width: empty.getWidth(),
                        height: empty.getHeight(),
                        fit: empty.getFit(),
                ),
            ),
        ),
        /*end-empty*/

                
            ],
            ),

        ),

        ),

    );
  }
}
