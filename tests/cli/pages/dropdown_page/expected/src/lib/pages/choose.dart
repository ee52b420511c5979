import 'package:flutter/material.dart';


class Choose extends StatefulWidget {
  @override
  State<StatefulWidget> createState() => _ChooseState();
}

class _ChooseState extends State<Choose> {
    /* begin size */
    DropdownProp size = new DropdownProp(
        trailingSize: 24,
        trailingColor: Colors.grey,
        title: 'Size',
        placeholder: 'Pick a size',
        padding: '8',
        modalTitle: 'Sizes',
        hint: '',
        hide: false, 
        isTwoLine: false, 
        searchable: false, 
        multiple: false, 
        isLoading: false, 
        enabled: true, 
        modalColor: Colors.white,
        modalBgColor: null,
        iconColor: Colors.teal,
        color: Colors.black,
        iconSize: 20,
        options:[{ "value" : "s", "title" : "Small" }, { "value" : "m", "title" : "Medium" }],
        width: null,
        trailing: null,
        icon: Icons.straighten,
        value: 's',
        values:[],
     );    /* end size */
    /* begin label */
    TextProps label = new TextProps(
        text: 's',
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
    /* end label */
    /* begin tags */
    DropdownProp tags = new DropdownProp(
        trailingSize: 24,
        trailingColor: Colors.grey,
        title: 'Tags',
        placeholder: 'None',
        padding: '8,4',
        modalTitle: 'Tags',
        hint: 'Pick any',
        hide: false, 
        isTwoLine: true, 
        searchable: true, 
        multiple: true, 
        isLoading: false, 
        enabled: true, 
        modalColor: Colors.white,
        modalBgColor: Colors.black,
        iconColor: Colors.teal,
        color: Colors.black,
        iconSize: 20,
        options:{ "a" : "A /\* not a marker */", " b" : "Icons\.null costs \$5", "c" : "/\***body***/" },
        width: 300,
        trailing: Icons.arrow_drop_down,
        icon: null,
        value: 'Tags',
        values:["a"," b"],
     );    /* end tags */
    /* begin broken */
    DropdownProp broken = new DropdownProp(
        trailingSize: 24,
        trailingColor: null,
        title: 'Broken',
        placeholder: '',
        padding: '0',
        modalTitle: '',
        hint: '',
        hide: false, 
        isTwoLine: false, 
        searchable: false, 
        multiple: false, 
        isLoading: false, 
        enabled: true, 
        modalColor: null,
        modalBgColor: null,
        iconColor: null,
        color: null,
        iconSize: 24,
        options:null,
        width: null,
        trailing: null,
        icon: null,
        value: 'x',
        values:["x"],
     );    /* end broken */


  @override
  Widget build(BuildContext context) {

    size.context = context;
    label.context = context;
    tags.context = context;
    broken.context = context;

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
                /*begin-size*/ 
        Offstage(
            offstage: size.hide,
            child: Container(
                padding: size.getPadding(),
                width: size.width == null? MediaQuery.of(context).size.width : size.width,
                child: size.multiple
                    ? SmartSelect<String>.multiple(
                        placeholder: size.placeholder,
                        title: size.title,
                        value: size.values,
                        modalTitle: size.value,
                        modalStyle: S2ModalStyle(
                            backgroundColor: size.modalBgColor == null
                                ? app.isDark()
                                    ? Colors.grey
                                    : null
                                : size.modalBgColor,
                        ),
                        modalFilter: size.searchable,
                        modalHeaderStyle: S2ModalHeaderStyle(
                            backgroundColor: Theme.of(context).primaryColor,
                            textStyle: TextStyle(
                                color: size.modalColor,
                            ),
                            actionsIconTheme: IconThemeData(
                                color: size.modalColor,
                            ),
                            iconTheme: IconThemeData(
                                color: size.modalColor,
                            ),
                        ),
                        choiceItems: size.getOptions(),
                        onChange: (state) => setState(() {
                            size.values = state.value;
label.text = size.value;
                        }),
                        tileBuilder: (context, state) {
                            return S2Tile.fromState(
                                state,
                                isTwoLine: size.isTwoLine,
                                isLoading: size.isLoading,
                                trailing: Icon(
                                    size.trailing,
                                    color: size.trailingColor,
                                    size: size.trailingSize,
                                ),
                                title: Text(
                                    size.title,
                                    style: TextStyle(color: size.color),
                                ),
                                enabled: size.enabled,
                                body: size.hint.trim().length == 0
                                    ? null
                                    : Text(size.hint),
                                leading: Icon(
                                    size.icon,
                                    size: size.iconSize,
                                    color: size.iconColor,
                                ),
                            );
                        },
                    )
                : SmartSelect<String>.single(
                    placeholder: size.placeholder,
                    title: size.title,
                    value: size.value,
                    modalTitle: size.value,
                    modalStyle: S2ModalStyle(
                        backgroundColor: size.modalBgColor == null
                            ? app.isDark()
                                ? Colors.grey
                                : null
                            : size.modalBgColor,
                    ),
                    modalFilter: size.searchable,
                    modalHeaderStyle: S2ModalHeaderStyle(
                        backgroundColor: Theme.of(context).primaryColor,
                        textStyle: TextStyle(
                            color: size.modalColor,
                        ),
                        actionsIconTheme: IconThemeData(
                            color: size.modalColor,
                        ),
                        iconTheme: IconThemeData(
                            color: size.modalColor,
                        ),
                    ),
                    choiceItems: size.getOptions(),
                    onChange: (state) => setState(() {
                        size.value = state.value;
label.text = size.value;
                    }),
                    tileBuilder: (context, state) {
                        return S2Tile.fromState(
                            state,
                            isTwoLine: size.isTwoLine,
                            isLoading: size.isLoading,
                            trailing: Icon(
                                size.trailing,
                                color: size.trailingColor,
                                size: size.trailingSize,
                            ),
                            title: Text(
                                size.title,
                                style: TextStyle(color: size.color),
                            ),
                            enabled: size.enabled,
                            body: size.hint.trim().length == 0
                                ? null
                                : Text(size.hint),
                            leading: Icon(
                                size.icon,
                                size: size.iconSize,
                                color: size.iconColor,
                            ),
                        );
                        },
                ),
            ),
        ),
        /*end-size*/

                /*begin-label*/ 
        Offstage(
            offstage: label.hide,
            child: Text(
                label.text,
                textAlign: label.getAlign(),
                maxLines: label.getMaxLine(),
                overflow: label.getOverflow(),
                softWrap: label.softWrap,
                style: TextStyle(
                    fontSize: label.size,
                    color: label.color,
                    height: label.height,
                    fontWeight: label.getWeight(),
                ),
            ),
        ),
        /*end-label*/

                /*begin-tags*/ 
        Offstage(
            offstage: tags.hide,
            child: Container(
                padding: tags.getPadding(),
                width: tags.width == null? MediaQuery.of(context).size.width : tags.width,
                child: tags.multiple
                    ? SmartSelect<String>.multiple(
                        placeholder: tags.placeholder,
                        title: tags.title,
                        value: tags.values,
                        modalTitle: tags.value,
                        modalStyle: S2ModalStyle(
                            backgroundColor: tags.modalBgColor == null
                                ? app.isDark()
                                    ? Colors.grey
                                    : null
                                : tags.modalBgColor,
                        ),
                        modalFilter: tags.searchable,
                        modalHeaderStyle: S2ModalHeaderStyle(
                            backgroundColor: Theme.of(context).primaryColor,
                            textStyle: TextStyle(
                                color: tags.modalColor,
                            ),
                            actionsIconTheme: IconThemeData(
                                color: tags.modalColor,
                            ),
                            iconTheme: IconThemeData(
                                color: tags.modalColor,
                            ),
                        ),
                        choiceItems: tags.getOptions(),
                        onChange: (state) => setState(() {
                            tags.values = state.value;
if (tags.values.isEmpty) {
  label.text = 'none';
} // no tags
                        }),
                        tileBuilder: (context, state) {
                            return S2Tile.fromState(
                                state,
                                isTwoLine: tags.isTwoLine,
                                isLoading: tags.isLoading,
                                trailing: Icon(
                                    tags.trailing,
                                    color: tags.trailingColor,
                                    size: tags.trailingSize,
                                ),
                                title: Text(
                                    tags.title,
                                    style: TextStyle(color: tags.color),
                                ),
                                enabled: tags.enabled,
                                body: tags.hint.trim().length == 0
                                    ? null
                                    : Text(tags.hint),
                                leading: Icon(
                                    tags.icon,
                                    size: tags.iconSize,
                                    color: tags.iconColor,
                                ),
                            );
                        },
                    )
                : SmartSelect<String>.single(
                    placeholder: tags.placeholder,
                    title: tags.title,
                    value: tags.value,
                    modalTitle: tags.value,
                    modalStyle: S2ModalStyle(
                        backgroundColor: tags.modalBgColor == null
                            ? app.isDark()
                                ? Colors.grey
                                : null
                            : tags.modalBgColor,
                    ),
                    modalFilter: tags.searchable,
                    modalHeaderStyle: S2ModalHeaderStyle(
                        backgroundColor: Theme.of(context).primaryColor,
                        textStyle: TextStyle(
                            color: tags.modalColor,
                        ),
                        actionsIconTheme: IconThemeData(
                            color: tags.modalColor,
                        ),
                        iconTheme: IconThemeData(
                            color: tags.modalColor,
                        ),
                    ),
                    choiceItems: tags.getOptions(),
                    onChange: (state) => setState(() {
                        tags.value = state.value;
if (tags.values.isEmpty) {
  label.text = 'none';
} // no tags
                    }),
                    tileBuilder: (context, state) {
                        return S2Tile.fromState(
                            state,
                            isTwoLine: tags.isTwoLine,
                            isLoading: tags.isLoading,
                            trailing: Icon(
                                tags.trailing,
                                color: tags.trailingColor,
                                size: tags.trailingSize,
                            ),
                            title: Text(
                                tags.title,
                                style: TextStyle(color: tags.color),
                            ),
                            enabled: tags.enabled,
                            body: tags.hint.trim().length == 0
                                ? null
                                : Text(tags.hint),
                            leading: Icon(
                                tags.icon,
                                size: tags.iconSize,
                                color: tags.iconColor,
                            ),
                        );
                        },
                ),
            ),
        ),
        /*end-tags*/

                /** error: '{ "type" : "dropdown", "name" : "broken", "values" : "x", "trailingSize" : 24, "trailingColor" : "null", "title" : "Broken", "placeholder" : "", "padding" : "0", "modalTitle" : "", "hint" : "", "hide" : false, "isTwoLine" : false, "searchable" : false, "multiple" : false, "isLoading" : false, "enabled" : true, "modalColor" : "null", "modalBgColor" : "null", "iconColor" : "null", "color" : "null", "iconSize" : 24, "options" : null, "width" : "null", "trailing" : "null", "icon" : "null", "value" : "x" }' **/
                
            ],
            ),

        ),

        ),

    );
  }
}
