import 'package:flutter/material.dart';


class Fields extends StatefulWidget {
  @override
  State<StatefulWidget> createState() => _FieldsState();
}

class _FieldsState extends State<Fields> {
    /* begin status */
    TextProps status = new TextProps(
        text: 'idle',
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
    /* end status */
    /* begin user */
    InputProp user = new InputProp(
        labelText: 'User',
        outlined: true,
        margin: '4',
        align: 'left',
        readOnly: false,
        autocorrect: false,
        iconColor: null,
        hide: false,
        enabled: true,
        password: false,
        hintText: 'It\'s your login',
        color: Colors.black,
        borderColor: null,
        borderDisableColor: Colors.grey,
        borderFocusedColor: null,
        maxLength: 20,
        font: null,
        bgColor: Colors.white,
        size: 14,
        icon: null,
        cursorColor: Colors.indigo,
        prefix: '',
        suffix: '',
        keyboardType: TextInputType.text,
        weight: 'normal',
        maxLine: 1,
        iconSize: 20,
        labelColor: Colors.black54,
        labelSize: 12,
        prefixColor: null,
        prefixSize: 12,
        suffixColor: null,
        suffixSize: 12,
    );
    /* end user */
    /* begin secret */
    InputProp secret = new InputProp(
        labelText: 'Password',
        outlined: false,
        margin: '4',
        align: 'left',
        readOnly: false,
        autocorrect: false,
        iconColor: null,
        hide: false,
        enabled: true,
        password: true,
        hintText: '',
        color: Colors.black,
        borderColor: Colors.black,
        borderDisableColor: Colors.grey,
        borderFocusedColor: Colors.indigo,
        maxLength: 32,
        font: null,
        bgColor: null,
        size: 14,
        icon: Icons.lock,
        cursorColor: Colors.indigo,
        prefix: '',
        suffix: '',
        keyboardType: TextInputType.visiblePassword,
        weight: 'normal',
        maxLine: 1,
        iconSize: 20,
        labelColor: Colors.black54,
        labelSize: 12,
        prefixColor: null,
        prefixSize: 12,
        suffixColor: null,
        suffixSize: 12,
    );
    /* end secret */


  @override
  Widget build(BuildContext context) {

    status.context = context;
    user.context = context;
    secret.context = context;

    return Scaffold(
      appBar: 
,
      bottomNavigationBar: /**navbar*/null/*navbar**/,
      body:     SafeArea(
        child: SingleChildScrollView(
        child: Container(
        alignment: Alignment.topCenter,
        padding: EdgeInsets.all(8),
        child:Column(
            children: [
                /*begin-status*/ 
        Offstage(
            offstage: status.hide,
            child: Text(
                status.text,
                textAlign: status.getAlign(),
                maxLines: status.getMaxLine(),
                overflow: status.getOverflow(),
                softWrap: status.softWrap,
                style: TextStyle(
                    fontSize: status.size,
                    color: status.color,
                    height: status.height,
                    fontWeight: status.getWeight(),
                ),
            ),
        ),
        /*end-status*/

                /*begin-user*/ 
        SizedBox(
            height: 20,
            ),
            /*start-user*/
            Offstage(
                offstage: user.hide,
                child: Container(
                    color: user.bgColor,
                    margin: user.getMargin(),
                    child: TextField(
                        keyboardType: user.keyboardType,
                        style: TextStyle(
                            color: user.color,
                            fontSize: user.size,
                            fontWeight: user.getWeight(),
                        ),
                        controller: user.controller,
                        focusNode: user.focusnode,
                        obscureText: user.password,
                        textAlign: user.getAlign(),
                        onTap: () async {
                            setState(() {

                            });
                        },
                        onChanged: (value) async {
                            setState(() {
status.text = value;
                            });
                        },
                        autocorrect: user.autocorrect,
                        maxLength: user.maxLength,
                        // onChanged:(String value) async {
                        //   print(str);
                        // } ,
                        cursorColor: user.cursorColor,
                        readOnly: user.readOnly,
                        maxLines: user.maxLine,
                        decoration: InputDecoration(
                            border: user.outlined
                                ? OutlineInputBorder()
                                : UnderlineInputBorder(),
                            enabledBorder: user.outlined
                                ? OutlineInputBorder(
                                    borderSide: BorderSide(
                                        color:
                                            app.colorOrMainColor(user.borderColor),
                                    ),
                                )
                            : UnderlineInputBorder(
                                borderSide: BorderSide(
                                    color:
                                        app.colorOrMainColor(user.borderColor),
                                    ),
                                ),
                        focusedBorder: user.outlined
                            ? OutlineInputBorder(
                                borderSide: BorderSide(color: app.colorOrMainColor(user.borderFocusedColor),),
                            )
                        : UnderlineInputBorder(
                            borderSide: BorderSide(color: app.colorOrMainColor(user.borderFocusedColor)),
                        ),
                    disabledBorder: user.outlined
                        ? OutlineInputBorder(
                            borderSide: BorderSide(color: app.colorOrMainColor(user.borderDisableColor)),
                        )
                    : UnderlineInputBorder(
                        borderSide: BorderSide(color: app.colorOrMainColor(user.borderDisableColor)),
                    ),
                labelStyle: TextStyle(
                    color: user.labelColor,
                    fontSize: user.labelSize,
                ),
                hintText: user.hintText,
                labelText: user.labelText,
                prefixIcon: Icon(
                    user.icon,
                    color: user.labelColor,
                ),
                prefixText: user.prefix,
                suffixText: user.suffix,
                suffixStyle: TextStyle(
                    color: user.suffixColor,
                    fontSize: user.suffixSize,
                ),
                prefixStyle: TextStyle(
                    color: user.prefixColor,
                    fontSize: user.prefixSize,
                ),
            ),
            ),
            ),
        ),
        /*end-user*/

                /*begin-secret*/ 
        SizedBox(
            height: 20,
            ),
            /*start-secret*/
            Offstage(
                offstage: secret.hide,
                child: Container(
                    color: secret.bgColor,
                    margin: secret.getMargin(),
                    child: TextField(
                        keyboardType: secret.keyboardType,
                        style: TextStyle(
                            color: secret.color,
                            fontSize: secret.size,
                            fontWeight: secret.getWeight(),
                        ),
                        controller: secret.controller,
                        focusNode: secret.focusnode,
                        obscureText: secret.password,
                        textAlign: secret.getAlign(),
                        onTap: () async {
                            setState(() {

                            });
                        },
                        onChanged: (value) async {
                            setState(() {

                            });
                        },
                        autocorrect: secret.autocorrect,
                        maxLength: secret.maxLength,
                        // onChanged:(String value) async {
                        //   print(str);
                        // } ,
                        cursorColor: secret.cursorColor,
                        readOnly: secret.readOnly,
                        maxLines: secret.maxLine,
                        decoration: InputDecoration(
                            border: secret.outlined
                                ? OutlineInputBorder()
                                : UnderlineInputBorder(),
                            enabledBorder: secret.outlined
                                ? OutlineInputBorder(
                                    borderSide: BorderSide(
                                        color:
                                            app.colorOrMainColor(secret.borderColor),
                                    ),
                                )
                            : UnderlineInputBorder(
                                borderSide: BorderSide(
                                    color:
                                        app.colorOrMainColor(secret.borderColor),
                                    ),
                                ),
                        focusedBorder: secret.outlined
                            ? OutlineInputBorder(
                                borderSide: BorderSide(color: app.colorOrMainColor(secret.borderFocusedColor),),
                            )
                        : UnderlineInputBorder(
                            borderSide: BorderSide(color: app.colorOrMainColor(secret.borderFocusedColor)),
                        ),
                    disabledBorder: secret.outlined
                        ? OutlineInputBorder(
                            borderSide: BorderSide(color: app.colorOrMainColor(secret.borderDisableColor)),
                        )
                    : UnderlineInputBorder(
                        borderSide: BorderSide(color: app.colorOrMainColor(secret.borderDisableColor)),
                    ),
                labelStyle: TextStyle(
                    color: secret.labelColor,
                    fontSize: secret.labelSize,
                ),
                hintText: secret.hintText,
                labelText: secret.labelText,
                prefixIcon: Icon(
                    secret.icon,
                    color: secret.labelColor,
                ),
                prefixText: secret.prefix,
                suffixText: secret.suffix,
                suffixStyle: TextStyle(
                    color: secret.suffixColor,
                    fontSize: secret.suffixSize,
                ),
                prefixStyle: TextStyle(
                    color: secret.prefixColor,
                    fontSize: secret.prefixSize,
                ),
            ),
            ),
            ),
        ),
        /*end-secret*/

                /** error: '{ "type" : "input", "name" : "broken", "labelText" : "no other keys" }' **/
                
            ],
            ),

        ),

        ),

    ),
    );
  }
}
