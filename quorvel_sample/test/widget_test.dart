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

  test('every value that a page passes unquoted may be null', () {
    // A project file writes "null" for "no value", and the generated pages
    // pass colours, sizes, counts, icons, flags and the drop-down's options
    // unquoted: each object below gets null for every such parameter, as a
    // page does, and the table gives what the widgets then read.
    final PreloaderProps preloader = PreloaderProps(hide: null, color: null);
    final TextProps text = TextProps(
        height: null, color: null, hide: null, softWrap: null, font: null, maxLine: null, size: null);
    final IconProp icon = IconProp(size: null, hide: null, color: null, icon: null);
    final DividerProp divider = DividerProp(
        color: null, hide: null, thickness: null, height: null, endIndent: null, indent: null);
    final ContainerProp container = ContainerProp(border: '1', hide: null, bgColor: null, borderColor: null);
    final RowProp row = RowProp(hide: null, scrollable: null, axis: null, bgColor: null, borderColor: null);
    final GridProp grid = GridProp(
        hide: null, bgColor: null, borderColor: null, column: null, childAspectRatio: null);
    final ColumnProp column = ColumnProp(hide: null, bgColor: null, borderColor: null);
    final AppBarProps appBar = AppBarProps(color: null, textColor: null, hide: null, back: null);
    final NavProp nav = NavProp(
        color: null, bgColor: null, index: null, hide: null, unselectedItemColor: null);
    final ImageProp image = ImageProp(hide: null, isOnline: null);
    final ButtonProp button = ButtonProp(
        size: null, icon: null, hide: null, color: null, bgColor: null, noIcon: null, noText: null);
    final CircleButtonProp circle = CircleButtonProp(
        size: null, icon: null, hide: null, color: null, bgColor: null);
    final InputProp input = InputProp(
      outlined: null,
      readOnly: null,
      autocorrect: null,
      iconColor: null,
      hide: null,
      enabled: null,
      password: null,
      color: null,
      borderColor: null,
      borderDisableColor: null,
      borderFocusedColor: null,
      maxLength: null,
      font: null,
      bgColor: null,
      size: null,
      icon: null,
      cursorColor: null,
      keyboardType: null,
      maxLine: null,
      iconSize: null,
      labelColor: null,
      labelSize: null,
      prefixColor: null,
      prefixSize: null,
      suffixColor: null,
      suffixSize: null,
    );
    final ToggleProp toggle = ToggleProp(
        hide: null, color: null, activeColor: null, bgColor: null, maxLine: null, size: null,
        enabled: null, state: null);
    final DropdownProp dropdown = DropdownProp(
      trailingSize: null,
      trailingColor: null,
      hide: null,
      isTwoLine: null,
      searchable: null,
      multiple: null,
      isLoading: null,
      enabled: null,
      modalColor: null,
      modalBgColor: null,
      iconColor: null,
      color: null,
      iconSize: null,
      options: null,
      width: null,
      trailing: null,
      icon: null,
    );
    final Map<String, List<Object?>> cases = <String, List<Object?>>{
      'PreloaderProps.hide': <Object?>[preloader.hide, false],
      'PreloaderProps.color': <Object?>[preloader.color, app.color],
      'TextProps.height': <Object?>[text.height, null],
      'TextProps.color': <Object?>[text.color, null],
      'TextProps.hide': <Object?>[text.hide, false],
      'TextProps.softWrap': <Object?>[text.softWrap, true],
      'TextProps.font': <Object?>[text.font, null],
      'TextProps.maxLine': <Object?>[text.getMaxLine(), null],
      'TextProps.size': <Object?>[text.size, null],
      'IconProp.size': <Object?>[icon.size, null],
      'IconProp.hide': <Object?>[icon.hide, false],
      'IconProp.color': <Object?>[icon.color, null],
      'IconProp.icon': <Object?>[icon.icon, null],
      'DividerProp.color': <Object?>[divider.color, null],
      'DividerProp.hide': <Object?>[divider.hide, false],
      'DividerProp.thickness': <Object?>[divider.thickness, null],
      'DividerProp.height': <Object?>[divider.height, null],
      'DividerProp.endIndent': <Object?>[divider.endIndent, null],
      'DividerProp.indent': <Object?>[divider.indent, null],
      'ContainerProp.hide': <Object?>[container.hide, false],
      'ContainerProp.bgColor': <Object?>[container.bgColor, null],
      'ContainerProp.borderColor': <Object?>[container.borderColor, app.color],
      'RowProp.hide': <Object?>[row.hide, false],
      'RowProp.scrollable': <Object?>[row.scrollable, false],
      'RowProp.axis': <Object?>[row.axis, MainAxisAlignment.start],
      'RowProp.bgColor': <Object?>[row.bgColor, null],
      'RowProp.borderColor': <Object?>[row.borderColor, const Color(0x00000000)],
      'GridProp.hide': <Object?>[grid.hide, false],
      'GridProp.bgColor': <Object?>[grid.bgColor, null],
      'GridProp.borderColor': <Object?>[grid.borderColor, const Color(0x00000000)],
      'GridProp.column': <Object?>[grid.column, 2],
      'GridProp.childAspectRatio': <Object?>[grid.childAspectRatio, 1.0],
      'ColumnProp.hide': <Object?>[column.hide, false],
      'ColumnProp.bgColor': <Object?>[column.bgColor, null],
      'ColumnProp.borderColor': <Object?>[column.borderColor, const Color(0x00000000)],
      'AppBarProps.color': <Object?>[appBar.color, null],
      'AppBarProps.textColor': <Object?>[appBar.textColor, null],
      'AppBarProps.hide': <Object?>[appBar.hide, false],
      'AppBarProps.back': <Object?>[appBar.back, false],
      'NavProp.color': <Object?>[nav.color, null],
      'NavProp.bgColor': <Object?>[nav.bgColor, null],
      'NavProp.index': <Object?>[nav.index, 0],
      'NavProp.hide': <Object?>[nav.hide, false],
      'NavProp.unselectedItemColor': <Object?>[nav.unselectedItemColor, null],
      'ImageProp.hide': <Object?>[image.hide, false],
      'ImageProp.isOnline': <Object?>[image.isOnline, false],
      'ButtonProp.size': <Object?>[button.size, 14.0],
      'ButtonProp.icon': <Object?>[button.icon, null],
      'ButtonProp.hide': <Object?>[button.hide, false],
      'ButtonProp.color': <Object?>[button.color, null],
      'ButtonProp.bgColor': <Object?>[button.bgColor, app.color],
      'ButtonProp.noIcon': <Object?>[button.noIcon, false],
      'ButtonProp.noText': <Object?>[button.noText, false],
      'CircleButtonProp.size': <Object?>[circle.size, null],
      'CircleButtonProp.icon': <Object?>[circle.icon, null],
      'CircleButtonProp.hide': <Object?>[circle.hide, false],
      'CircleButtonProp.color': <Object?>[circle.color, null],
      'CircleButtonProp.bgColor': <Object?>[circle.bgColor, null],
      'InputProp.outlined': <Object?>[input.outlined, false],
      'InputProp.readOnly': <Object?>[input.readOnly, false],
      'InputProp.autocorrect': <Object?>[input.autocorrect, true],
      'InputProp.iconColor': <Object?>[input.iconColor, null],
      'InputProp.hide': <Object?>[input.hide, false],
      'InputProp.enabled': <Object?>[input.enabled, true],
      'InputProp.password': <Object?>[input.password, false],
      'InputProp.color': <Object?>[input.color, null],
      'InputProp.borderColor': <Object?>[input.borderColor, null],
      'InputProp.borderDisableColor': <Object?>[input.borderDisableColor, null],
      'InputProp.borderFocusedColor': <Object?>[input.borderFocusedColor, null],
      'InputProp.maxLength': <Object?>[input.maxLength, null],
      'InputProp.font': <Object?>[input.font, null],
      'InputProp.bgColor': <Object?>[input.bgColor, null],
      'InputProp.size': <Object?>[input.size, null],
      'InputProp.icon': <Object?>[input.icon, null],
      'InputProp.cursorColor': <Object?>[input.cursorColor, null],
      'InputProp.keyboardType': <Object?>[input.keyboardType, null],
      'InputProp.maxLine': <Object?>[input.maxLine, 1],
      'InputProp.iconSize': <Object?>[input.iconSize, null],
      'InputProp.labelColor': <Object?>[input.labelColor, null],
      'InputProp.labelSize': <Object?>[input.labelSize, null],
      'InputProp.prefixColor': <Object?>[input.prefixColor, null],
      'InputProp.prefixSize': <Object?>[input.prefixSize, null],
      'InputProp.suffixColor': <Object?>[input.suffixColor, null],
      'InputProp.suffixSize': <Object?>[input.suffixSize, null],
      'ToggleProp.hide': <Object?>[toggle.hide, false],
      'ToggleProp.color': <Object?>[toggle.color, null],
      'ToggleProp.activeColor': <Object?>[toggle.activeColor, null],
      'ToggleProp.bgColor': <Object?>[toggle.bgColor, null],
      'ToggleProp.maxLine': <Object?>[toggle.maxLine, null],
      'ToggleProp.size': <Object?>[toggle.size, null],
      'ToggleProp.enabled': <Object?>[toggle.enabled, true],
      'ToggleProp.state': <Object?>[toggle.state, false],
      'DropdownProp.trailingSize': <Object?>[dropdown.trailingSize, null],
      'DropdownProp.trailingColor': <Object?>[dropdown.trailingColor, null],
      'DropdownProp.hide': <Object?>[dropdown.hide, false],
      'DropdownProp.isTwoLine': <Object?>[dropdown.isTwoLine, false],
      'DropdownProp.searchable': <Object?>[dropdown.searchable, false],
      'DropdownProp.multiple': <Object?>[dropdown.multiple, false],
      'DropdownProp.isLoading': <Object?>[dropdown.isLoading, false],
      'DropdownProp.enabled': <Object?>[dropdown.enabled, true],
      'DropdownProp.modalColor': <Object?>[dropdown.modalColor, null],
      'DropdownProp.modalBgColor': <Object?>[dropdown.modalBgColor, null],
      'DropdownProp.iconColor': <Object?>[dropdown.iconColor, null],
      'DropdownProp.color': <Object?>[dropdown.color, null],
      'DropdownProp.iconSize': <Object?>[dropdown.iconSize, null],
      'DropdownProp.options': <Object?>[dropdown.getOptions(), isEmpty],
      'DropdownProp.width': <Object?>[dropdown.width, null],
      'DropdownProp.trailing': <Object?>[dropdown.trailing, null],
      'DropdownProp.icon': <Object?>[dropdown.icon, null],
    };
    cases.forEach((String member, List<Object?> values) {
      expect(values[0], values[1], reason: '$member given null');
    });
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
