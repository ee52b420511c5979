import 'package:flutter/material.dart';


class Widgets extends StatefulWidget {
  @override
  State<StatefulWidget> createState() => _WidgetsState();
}

class _WidgetsState extends State<Widgets> {
    /* begin loader */
    PreloaderProps loader = new PreloaderProps( 
        align: 'center',
        padding: '8',
        width: '40',
        height: '20',
        hide:  true,
        color: Colors.red,
    );
    /* end loader */
    /* begin title */
    TextProps title = new TextProps(
        text: 'It\'s \$5',
        height: 1.5000000000000000E+000,
        color: Colors.black,
        hide: false,
        softWrap:false,
        align: 'center',
        font: null,
        maxLine: 2,
        overflow: 'ellipsis',
        size: 1.4500000000000000E+001,
        weight: 'bold',
    );
    /* end title */
    /* begin none */
    IconProp none = new IconProp(
        size: 24,
        padding: '4',
        align: 'left',
        hide: false, 
        color: Colors.grey,
        icon: null,
    );
    /* end none */
    /* begin line */
    DividerProp line = new DividerProp(
        color: Colors.grey,
        hide: false, 
        thickness: 5.0000000000000000E-001,
        height: 2,
        endIndent: 0,
        indent: 0,
    );
    /* end line */
    /* begin box1 */
    ContainerProp box1 = ContainerProp(
        hide: false, 
        borderRadius: '4',
        border: '1',
        bgColor: Colors.white,
        borderColor: Colors.black,
        padding: '2',
        width: '50',
        height: '50',
        margin: '0',
    );
    /* end box1 */
    /* begin star */
    IconProp star = new IconProp(
        size: 16,
        padding: '0',
        align: 'center',
        hide: false, 
        color: Colors.amber,
        icon: Icons.star,
    );
    /* end star */
    /* begin row1 */
    RowProp row1 = new RowProp(
        hide: false,
        scrollable: false,
        axis: MainAxisAlignment.start,
        children: [], 
        padding: '0',
        margin: '0',  
        bgColor: Colors.white, 
        width: 'null', 
        height: 'null', 
        border: '0', 
        borderColor: Colors.black,
        borderRadius: '0', 
    );
    /* end row1 */
    /* begin cell */
    TextProps cell = new TextProps(
        text: 'cell',
        height: 1,
        color: Colors.black,
        hide: false,
        softWrap:true,
        align: 'left',
        font: null,
        maxLine: 1,
        overflow: 'clip',
        size: 12,
        weight: 'normal',
    );
    /* end cell */
    /* begin grid1 */
    GridProp grid1 = new GridProp(
        hide: false,
        children: [], 
        padding: '0',
        margin: '0',  
        bgColor: Colors.white, 
        border: '0', 
        borderColor: Colors.black,
        column: 2,
        childAspectRatio: 1.5000000000000000E+000,
        borderRadius: '0', 
    );
    /* end grid1 */
    /* begin col */
    ColumnProp col = new ColumnProp(
        hide: false,
        align: 'start',
        children: [], 
        padding: '0',
        margin: '0',  
        bgColor: Colors.white, 
        width: 'null', 
        height: 'null', 
        border: '0', 
        borderColor: Colors.black,
        borderRadius: '0', 
    );
    /* end col */


  @override
  Widget build(BuildContext context) {
    row1.children = [/*begin-box1*/ 
        Offstage(
            offstage: box1.hide,
                child: Container(
                    width: box1.getWidth() ,
                    height: box1.getHeight(),
                    padding: box1.getPadding(),
                        margin: box1.getMargin(),
                        decoration: BoxDecoration(
                            border: box1.border.indexOf(',') == -1?
                            Border.all(
                                color: box1.borderColor,
                                width: double.parse(box1.border),
                            ):null,
                            color: box1.bgColor,
                            boxShadow: box1.border.indexOf(',') == -1? null: box1.getBorder(),
                            borderRadius: box1.getBorderRadius(),
                        ),
                        child: /*begin-star*/ 
        Offstage(
            offstage: star.hide,
            child: Container(
                alignment: star.getAlign(),
                padding: star.getPadding(),
                child: Icon(
                    star.icon,
                    size: star.size,
                    color: star.color,
                ),
            ),
        ),
        /*end-star*/

            ),
        ),
        /*end-box1*/

null ,

/** error: mystery not compatiable  **/
    ];
    grid1.children = [/*begin-cell*/ 
        Offstage(
            offstage: cell.hide,
            child: Text(
                cell.text,
                textAlign: cell.getAlign(),
                maxLines: cell.getMaxLine(),
                overflow: cell.getOverflow(),
                softWrap: cell.softWrap,
                style: TextStyle(
                    fontSize: cell.size,
                    color: cell.color,
                    height: cell.height,
                    fontWeight: cell.getWeight(),
                ),
            ),
        ),
        /*end-cell*/

/** error: '{ "type" : "text", "name" : "broken", "text" : "no other keys * /" }' **/
    ];
    col.children = [/*begin-row1*/ 
            Offstage(
                offstage: row1.hide,
                child: Container(
                    padding: row1.getPadding(), 
                    margin: row1.getMargin(), 
                    width: row1.getWidth() , 
                    height: row1.getHeight(),
                    decoration: BoxDecoration(  
                        border: row1.border.indexOf(",") == -1? 
                            Border.all(  
                                color: row1.borderColor,  
                                width: double.parse(row1.border),  
                            ):null,  
                        color: row1.bgColor, 
                        boxShadow: row1.border.indexOf(",") == -1? null: row1.getBorder(), 
                        borderRadius: row1.getBorderRadius(),      
                    ), 
                    child: SingleChildScrollView( 
                        scrollDirection: row1.scrollable ? Axis.horizontal : Axis.vertical, 
                            child: Row(    
                                mainAxisAlignment: row1.axis,  
                                children: row1.children ,
                            ), 
                        ), 
                ), 
            ), 
        /*end-row1*/

/*begin-grid1*/ 
            Offstage( 
                offstage: grid1.hide,
                child: Container(  
                    padding: grid1.getPadding(),
                    margin: grid1.getMargin(),
                    decoration: BoxDecoration( 
                        border: grid1.border.indexOf(",") == -1 
                            ? Border.all(   
                                color: grid1.borderColor, 
                                width: double.parse(grid1.border), 
                            )   
                        : null, 
                    color: grid1.bgColor, 
                    boxShadow: grid1.border.indexOf(",") == -1  
                        ? null  
                             : grid1.getBorder(),
                    borderRadius: grid1.getBorderRadius(),  
                ), 
                child: SizedBox(  
                    child: GridView.count( 
                    physics: NeverScrollableScrollPhysics(),   
                    shrinkWrap: true,   
                    crossAxisCount: grid1.column,  
                    childAspectRatio: grid1.childAspectRatio,  
                    children: grid1.children,   
                ), 
                ), 
            ), 
            ), 
        /*end-grid1*/

    ];

    loader.context = context;
    title.context = context;
    none.context = context;
    line.context = context;
    box1.context = context;
    star.context = context;
    row1.context = context;
    cell.context = context;
    grid1.context = context;
    col.context = context;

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
                /*begin-loader*/ 
        Offstage(
            offstage: loader.hide,
                child: Container(
                alignment: Alignment.center,
                padding: loader.getPadding(),
                child: SizedBox(
                    height: loader.getHeight(),
                    width: loader.getWidth(),
                    child: CircularProgressIndicator(
                        valueColor: AlwaysStoppedAnimation<Color>(loader.color),
                    ),
                ),
            ),
        ),
        /*end-loader*/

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

                /*begin-none*/ 
        Offstage(
            offstage: none.hide,
            child: Container(
                alignment: none.getAlign(),
                padding: none.getPadding(),
                child: Icon(
                    none.icon,
                    size: none.size,
                    color: none.color,
                ),
            ),
        ),
        /*end-none*/

                /*begin-line*/ 
        Offstage(
            offstage: line.hide,
            child: Divider(
                thickness: line.thickness,
                height: line.height,
                color: line.color,
                endIndent: line.endIndent,
                indent: line.indent,
            ),
        ),
        /*end-line*/

                /*begin-col*/ 
            Offstage(
                offstage: col.hide,
                child: Container(
                    padding: col.getPadding(), 
                    margin: col.getMargin(), 
                    width: col.getWidth() , 
                    height: col.getHeight(),
                    decoration: BoxDecoration(  
                        border: col.border.indexOf(",") == -1? 
                            Border.all(  
                                color: col.borderColor,  
                                width: double.parse(col.border),  
                            ):null,  
                        color: col.bgColor, 
                        boxShadow: col.border.indexOf(",") == -1? null: col.getBorder(), 
                        borderRadius: col.getBorderRadius(),      
                    ), 
                    child: Column(    
                        mainAxisAlignment: col.getAlignMain(),  
                        crossAxisAlignment: col.getAlignCross(),  
                            children: col.children ,
                            ), 
                        ), 
                ), 
        /*end-col*/

                
            ],
            ),

        ),

        ),

    );
  }
}
