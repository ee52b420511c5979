// The props classes of the components: every page imports this library.
export 'app_bar_props.dart';
export 'base_prop.dart';
export 'button_prop.dart';
export 'circle_button_prop.dart';
export 'column_prop.dart';
export 'container_prop.dart';
export 'divider_prop.dart';
export 'dropdown_prop.dart';
export 'grid_prop.dart';
export 'icon_prop.dart';
export 'image_prop.dart';
export 'input_prop.dart';
export 'nav_prop.dart';
export 'preloader_props.dart';
export 'row_prop.dart';
export 'text_props.dart';
export 'toggle_prop.dart';
