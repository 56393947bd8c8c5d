#include "tests/pdfwriter/writer_fixture.h"

platform::FontconfigFonts WriterTest::fonts;
