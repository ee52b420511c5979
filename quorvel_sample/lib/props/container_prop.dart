// The props of a container: a decorated box around one component.
import 'base_prop.dart';
import 'prop_values.dart';

class ContainerProp extends BoxProp {
  ContainerProp({
    super.hide,
    super.borderRadius,
    super.border,
    super.bgColor,
    super.borderColor,
    super.padding,
    this.width = '',
    this.height = '',
    super.margin,
  });

  /// The box's width and height in logical pixels ('120'), or 'infinity'
  /// for all the room there is; the child's size when there is no value.
  String width;
  String height;

  double? getWidth() => parseSize(width);
  double? getHeight() => parseSize(height);
}
