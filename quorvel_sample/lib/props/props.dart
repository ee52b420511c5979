// The props classes of the components: every page imports this library.
export 'base_prop.dart';
export 'column_prop.dart';
export 'container_prop.dart';
export 'divider_prop.dart';
export 'grid_prop.dart';
export 'icon_prop.dart';
export 'image_prop.dart';
export 'preloader_props.dart';
export 'row_prop.dart';
export 'text_props.dart';
