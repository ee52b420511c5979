// The props of a grid: components in a fixed number of columns.
import 'base_prop.dart';

class GridProp extends LayoutProp {
  GridProp({
    super.hide,
    super.children,
    super.padding,
    super.margin,
    super.bgColor,
    super.border,
    super.borderColor,
    num? column,
    num? childAspectRatio,
    super.borderRadius,
  })  : _column = column,
        _childAspectRatio = childAspectRatio;

  num? _column;
  num? _childAspectRatio;

  /// The number of columns: a whole number of at least 1 (2 when none is
  /// given).
  int get column {
    final num? value = _column;
    if (value == null || !value.isFinite) return 2;
    final int count = value.round();
    return count < 1 ? 1 : count;
  }

  set column(num? value) => _column = value;

  /// Each cell's width divided by its height (1, square cells, when none is
  /// given or it is not positive).
  double get childAspectRatio {
    final num? value = _childAspectRatio;
    if (value == null || !value.isFinite || value <= 0) return 1.0;
    return value.toDouble();
  }

  set childAspectRatio(num? value) => _childAspectRatio = value;
}
