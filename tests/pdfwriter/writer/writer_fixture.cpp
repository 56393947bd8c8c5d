/*
 * Defines the system font set that all WriterTest fixtures share.
 */
#include "tests/pdfwriter/writer/writer_fixture.h"

platform::FontconfigFonts WriterTest::fonts;
