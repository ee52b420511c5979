import 'package:flutter/material.dart';


class Catalog extends StatefulWidget {
  @override
  State<StatefulWidget> createState() => _CatalogState();
}

class _CatalogState extends State<Catalog> {
    /* begin title */
    TextProps title = new TextProps(
        text: 'Sales',
        height: 1,
        color: Colors.black87,
        hide: false,
        softWrap:true,
        align: 'left',
        font: null,
        maxLine: 1,
        overflow: 'clip',
        size: 20,
        weight: 'bold',
    );
    /* end title */
    /* begin frame */
    ContainerProp frame = ContainerProp(
        hide: false, 
        borderRadius: '8',
        border: '1',
        bgColor: Colors.white,
        borderColor: Colors.teal,
        padding: '8',
        width: '',
        height: '',
        margin: '4',
    );
    /* end frame */


  @override
  Widget build(BuildContext context) {

    title.context = context;
    frame.context = context;

    return Scaffold(
      appBar: 
,
      bottomNavigationBar: /**navbar*/null/*navbar**/,
      body:     SafeArea(
        child: SingleChildScrollView(
        child: Container(
        alignment: Alignment.topCenter,
        padding: EdgeInsets.all(16),
        child:Column(
            children: [
                /*begin-title*/ 
        Offstage(
            offstage: title.hide,
            child: Text(
                title.text,
                textAlign: title.getAlign(),
                maxLines: title.getMaxLine(),
                overflow: title.getOverflow(),
                softWrap: title.softWrap,
                style: TextStyle(
                    fontSize: title.size,
                    color: title.color,
                    height: title.height,
                    fontWeight: title.getWeight(),
                ),
            ),
        ),
        /*end-title*/

                /** error: chart not compatiable  **/
                /*begin-frame*/ 
        Offstage(
            offstage: frame.hide,
                child: Container(
                    width: frame.getWidth() ,
                    height: frame.getHeight(),
                    padding: frame.getPadding(),
                        margin: frame.getMargin(),
                        decoration: BoxDecoration(
                            border: frame.border.indexOf(',') == -1?
                            Border.all(
                                color: frame.borderColor,
                                width: double.parse(frame.border),
                            ):null,
                            color: frame.bgColor,
                            boxShadow: frame.border.indexOf(',') == -1? null: frame.getBorder(),
                            borderRadius: frame.getBorderRadius(),
                        ),
                        child: /** error: Text not compatiable  **/
            ),
        ),
        /*end-frame*/

                
            ],
            ),

        ),

        ),

    ),
    );
  }
}
