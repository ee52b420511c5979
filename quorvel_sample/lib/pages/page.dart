// A page of the application. Quorvel Engine writes one copy of this file per
// page, named after the page, and fills its marked places: the class names,
// the props objects of the page's components, the statements that set them
// up, the app bar, the navigation bar, the body and the imports of the other
// pages.
import 'package:flutter/material.dart';

import '../app.dart';
import '../props/props.dart';
import '../widgets/smart_select.dart';
/***allpages***/

class /**name*/TemplatePage/*name**/ extends StatefulWidget {
  const /**name*/TemplatePage/*name**/({Key? key}) : super(key: key);

  @override
  State</**name*/TemplatePage/*name**/> createState() => /**nameState*/_TemplatePageState/*nameState**/();
}

class /**nameState*/_TemplatePageState/*nameState**/ extends State</**name*/TemplatePage/*name**/> {
  // The props objects of the page's components.
/***property-class***/

  @override
  Widget build(BuildContext context) {
    // Every props object learns the page's context first; the lists of the
    // layouts and the handlers are then set up anew at every build, so they
    // show the current values of the props objects.
/***lastDefine***/
/***defineVars2***/
    return Scaffold(
      /**appbar*/appBar: null,/*appbar**/
      /**navbar*/bottomNavigationBar: null,/*navbar**/
      body: /**body*/Container(),/*body**/
    );
  }
}
