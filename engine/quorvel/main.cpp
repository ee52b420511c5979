#include "platform/console.h"

int main() {
  console::WriteLine("1.0.0-beta");
  console::Finish();
  return 0;
}
