// Checks of the value readers that the props classes use: the forms a user
// writes in the project file must give the Flutter values the page expects,
// and odd values must fall back instead of throwing.
import 'package:flutter/material.dart';
import 'package:flutter_test/flutter_test.dart';
import 'package:quorvel_app/app.dart';
import 'package:quorvel_app/props/prop_values.dart';
import 'package:quorvel_app/props/props.dart';

void main() {
  test('padding and margin read one to four values in web order', () {
    final Map<String, EdgeInsets> cases = <String, EdgeInsets>{
      '8': const EdgeInsets.all(8),
      ' 8 , 4 ': const EdgeInsets.symmetric(vertical: 8, horizontal: 4),
      '1,2,3': const EdgeInsets.only(top: 1, right: 2, bottom: 3, left: 2),
      '1,2,3,4': const EdgeInsets.only(top: 1, right: 2, bottom: 3, left: 4),
      '1 2': const EdgeInsets.symmetric(vertical: 1, horizontal: 2),
      '8px': const EdgeInsets.all(8),
      '1.2000000000000000E+001': const EdgeInsets.all(12),
      '-4': EdgeInsets.zero,
      'abc': EdgeInsets.zero,
      '': EdgeInsets.zero,
      'null': EdgeInsets.zero,
    };
    cases.forEach((String text, EdgeInsets expected) {
      expect(parseEdgeInsets(text), expected, reason: 'padding "$text"');
    });
  });

  test('sizes are numbers, infinity or nothing', () {
    expect(parseSize('40'), 40);
    expect(parseSize('2.5000000000000000E+000'), 2.5);
    expect(parseSize('infinity'), double.infinity);
    expect(parseSize('double.infinity'), double.infinity);
    expect(parseSize(''), isNull);
    expect(parseSize('auto'), isNull);
    expect(parseSize('-3'), isNull);
  });

  test('alignment, text alignment, weight and overflow names', () {
    expect(parseAlignment('center'), Alignment.center);
    expect(parseAlignment('topLeft'), Alignment.topLeft);
    expect(parseAlignment('Alignment.bottom_right'), Alignment.bottomRight);
    expect(parseAlignment('left'), Alignment.centerLeft);
    expect(parseAlignment('sideways'), isNull);
    expect(parseTextAlign('center'), TextAlign.center);
    expect(parseTextAlign('topRight'), TextAlign.right);
    expect(parseTextAlign('justify'), TextAlign.justify);
    expect(parseTextAlign('top'), isNull);
    expect(parseFontWeight('bold'), FontWeight.w700);
    expect(parseFontWeight('w600'), FontWeight.w600);
    expect(parseFontWeight('FontWeight.w300'), FontWeight.w300);
    expect(parseFontWeight('400'), FontWeight.w400);
    expect(parseFontWeight('1000'), FontWeight.w900);
    expect(parseFontWeight('heavyish'), isNull);
    expect(parseTextOverflow('ellipsis'), TextOverflow.ellipsis);
    expect(parseTextOverflow('...'), TextOverflow.ellipsis);
    expect(parseTextOverflow('wrap'), isNull);
  });

  test('a column reads one alignment name or a main,cross pair', () {
    final ColumnProp column = ColumnProp(align: 'topLeft');
    expect(column.getAlignMain(), MainAxisAlignment.start);
    expect(column.getAlignCross(), CrossAxisAlignment.start);
    column.align = 'center';
    expect(column.getAlignMain(), MainAxisAlignment.center);
    expect(column.getAlignCross(), CrossAxisAlignment.center);
    column.align = 'bottomRight';
    expect(column.getAlignMain(), MainAxisAlignment.end);
    expect(column.getAlignCross(), CrossAxisAlignment.end);
    column.align = 'spaceBetween,stretch';
    expect(column.getAlignMain(), MainAxisAlignment.spaceBetween);
    expect(column.getAlignCross(), CrossAxisAlignment.stretch);
    column.align = '';
    expect(column.getAlignMain(), MainAxisAlignment.start);
    expect(column.getAlignCross(), CrossAxisAlignment.center);
  });

  test('a border is a width or a shadow description', () {
    final ContainerProp box = ContainerProp(border: '2', borderColor: Colors.red);
    expect(double.parse(box.border), 2);
    expect(box.borderColor, Colors.red);
    box.border = 'thin';
    expect(box.border, '0');
    expect(box.borderColor, const Color(0x00000000));
    box.border = '0,2,6,1,#40000000; 1,1';
    final List<BoxShadow> shadows = box.getBorder() ?? <BoxShadow>[];
    expect(shadows, hasLength(2));
    expect(shadows[0].offset, const Offset(0, 2));
    expect(shadows[0].blurRadius, 6);
    expect(shadows[0].spreadRadius, 1);
    expect(shadows[0].color, const Color(0x40000000));
    expect(shadows[1].color, Colors.red);
    box.border = 'x,';
    expect(box.getBorder(), hasLength(1));
    box.border = ';';
    expect(box.getBorder(), isNull);
  });

  test('rounded corners follow the web order', () {
    expect(parseBorderRadius('8'), BorderRadius.circular(8));
    expect(
      parseBorderRadius('8,4'),
      const BorderRadius.only(
        topLeft: Radius.circular(8),
        topRight: Radius.circular(4),
        bottomRight: Radius.circular(8),
        bottomLeft: Radius.circular(4),
      ),
    );
    expect(parseBorderRadius(''), isNull);
  });

  test('a layout keeps the widgets of its list and drops empty slots', () {
    final RowProp row = RowProp();
    row.children = <Widget?>[const Text('a'), null, const Text('b')];
    expect(row.children, hasLength(2));
    final GridProp grid = GridProp(column: 0, childAspectRatio: -1);
    expect(grid.column, 1);
    expect(grid.childAspectRatio, 1.0);
    grid.column = 3.4;
    expect(grid.column, 3);
  });

  test('a text shows every line when its limit is below 1', () {
    expect(TextProps(maxLine: 0).getMaxLine(), isNull);
    expect(TextProps(maxLine: 2).getMaxLine(), 2);
  });

  test('an input reads its limits and its alignment', () {
    final InputProp field = InputProp(maxLength: 0, maxLine: 3, align: 'right');
    expect(field.maxLength, isNull);
    field.maxLength = 2.0E+001;
    expect(field.maxLength, 20);
    expect(field.maxLine, 3);
    field.maxLine = 0;
    expect(field.maxLine, isNull);
    field.password = true;
    expect(field.maxLine, 1);
    expect(field.getAlign(), TextAlign.right);
    field.align = 'sideways';
    expect(field.getAlign(), TextAlign.start);
    expect(InputProp().maxLine, 1);
  });

  testWidgets('an input calls onFocus and onBlur once per change', (WidgetTester tester) async {
    final InputProp field = InputProp();
    final List<String> calls = <String>[];
    field.onFocus = () async => calls.add('focus');
    field.onBlur = () async => calls.add('blur');
    await tester.pumpWidget(MaterialApp(
      home: Material(child: TextField(controller: field.controller, focusNode: field.focusnode)),
    ));
    field.focusnode.requestFocus();
    await tester.pump();
    field.focusnode.unfocus();
    await tester.pump();
    expect(calls, <String>['focus', 'blur']);
  });

  test('a navigation bar selects a whole, non-negative entry', () {
    final NavProp nav = NavProp(index: 2);
    expect(nav.index, 2);
    nav.index = 1.7;
    expect(nav.index, 1);
    expect(NavProp(index: -1).index, 0);
    expect(NavProp(index: double.nan).index, 0);
  });

  test('an app bar keeps its own list of actions', () {
    final AppBarProps bar = AppBarProps(title: 'Shop');
    bar.actions.add(const SizedBox());
    expect(bar.actions.length, 1);
    expect(AppBarProps().actions, isEmpty);
  });

  test('a button without corners, colour or size still gives its widgets values', () {
    final ButtonProp button = ButtonProp(borderRadius: 'round', width: '120', margin: '4,8');
    expect(button.getBorderRadius(), BorderRadius.zero);
    expect(button.bgColor, app.color);
    button.bgColor = Colors.red;
    expect(button.bgColor, Colors.red);
    expect(button.getWidth(), 120);
    expect(button.getHeight(), isNull);
    expect(button.getMargin(), const EdgeInsets.symmetric(vertical: 4, horizontal: 8));
    expect(button.size * 1.4, closeTo(19.6, 1e-9));
    expect(CircleButtonProp(padding: '12').getPadding(), const EdgeInsets.all(12));
  });

  test('a toggle shows every line when its limit is below 1 and keeps its state', () {
    final ToggleProp toggle = ToggleProp(maxLine: 0, enabled: false);
    expect(toggle.maxLine, isNull);
    toggle.maxLine = 2.0;
    expect(toggle.maxLine, 2);
    expect(toggle.state, isFalse);
    toggle.state = true;
    expect(toggle.state, isTrue);
  });

  test('drop-down choices come from a list, a map or a text', () {
    List<String> choices(Object? options) => DropdownProp(options: options)
        .getOptions()
        .map((choice) => '${choice.value}=${choice.title}')
        .toList();
    expect(
      choices(<Object?>[
        <String, Object?>{'value': 's', 'title': 'Small'},
        <String, Object?>{'title': 'no value'},
        'plain',
        3,
        null,
        <Object?>['nested'],
        <String, Object?>{'value': 'm'},
      ]),
      <String>['s=Small', 'plain=plain', '3=3', 'm=m'],
    );
    expect(
      choices(<String, Object?>{
        'a': 'A',
        'b': <String, Object?>{'title': 'B', 'disabled': true},
        'c': null,
        '': 'empty',
      }),
      <String>['a=A', 'b=B', 'c=c'],
    );
    expect(choices('x, y,,z'), <String>['x=x', 'y=y', 'z=z']);
    expect(choices(7), <String>['7=7']);
    expect(choices(null), isEmpty);
    final DropdownProp map = DropdownProp(options: <String, Object?>{
      'b': <String, Object?>{'title': 'B', 'disabled': true},
    });
    expect(map.getOptions().single.disabled, isTrue);
  });

  test('a picture reads its fit by name and its bytes from a data URL', () {
    expect(ImageProp(fit: 'cover').getFit(), BoxFit.cover);
    expect(ImageProp(fit: 'BoxFit.fitWidth').getFit(), BoxFit.fitWidth);
    expect(ImageProp(fit: 'scale_down').getFit(), BoxFit.scaleDown);
    expect(ImageProp(fit: 'stretch').getFit(), BoxFit.scaleDown);
    expect(ImageProp(width: '120', height: 'auto').getWidth(), 120);
    expect(ImageProp(height: 'auto').getHeight(), isNull);
    expect(ImageProp(image: 'data:image/png;base64,QUJD').getImage(), <int>[65, 66, 67]);
    expect(ImageProp(image: 'data:image/png;base64,QU\nJD\nRA').getImage(), <int>[65, 66, 67, 68]);
    expect(ImageProp(image: 'QUI=').getImage(), <int>[65, 66]);
    // No picture in the text: a transparent one of one pixel (a PNG).
    expect(ImageProp(image: 'https://x.org/a.png').getImage().sublist(1, 4), <int>[80, 78, 71]);
    expect(ImageProp(image: '').getImage().sublist(1, 4), <int>[80, 78, 71]);
  });
}
