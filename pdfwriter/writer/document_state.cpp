// The file's objects and streams as they are written: object numbers reserved and their offsets
// kept, stream lengths (as numbers or as objects of their own), and the pages' content streams.
#include "pdfwriter/writer/document_state.h"

#include <algorithm>

namespace pdfwriter::inline writer {

// Appends a placeholder offset of -1 and returns its index as the new object number. Because
// objects starts as {0}, the first call returns 1, and a vector of size 5 yields 5.
int64_t DocumentState::Reserve() {
    if (objects.size() == objects.capacity()) {
        objects.reserve(objects.capacity() * 2);
    }
    objects.push_back(-1);
    return static_cast<int64_t>(objects.size()) - 1;
}

// Passing 0 reserves a fresh number. Either way, the object's slot gets the current file offset in
// place of -1, so its offset is the position of the "N 0 obj" line.
int64_t DocumentState::BeginObject(int64_t number) {
    if (number == 0) {
        number = Reserve();
    }
    objects[number] = out.Offset();
    out.Format("%ld 0 obj\n", {number});
    return number;
}

// Compact output knows `length` and writes it directly. Otherwise it reserves length objects here,
// and FinishStream fills them once the data is written. The returned cipher is the single
// streamCipher member, so only one stream can be keyed at a time.
Rc4Cipher* DocumentState::BeginStreamData(int64_t number, std::string_view extra,
                                          std::optional<int64_t> length1, int64_t length) {
    if (compactOutput) {
        out.Format("/Length %ld\n", {length});
        if (length1) {
            out.Format("/Length1 %ld\n", {*length1});
        }
    } else {
        streamLengthObject = Reserve();
        out.Format("/Length %ld 0 R\n", {streamLengthObject});
        streamLength1 = length1;
        if (length1) {
            streamLength1Object = Reserve();
            out.Format("/Length1 %ld 0 R\n", {streamLength1Object});
        }
    }
    out.Write(extra);
    out.Write(">>\nstream\n");
    // Taken after "stream\n" so that FinishStream counts only the data bytes.
    streamStart = out.Offset();
    if (!security) {
        return nullptr;
    }
    security->KeyFor(number, streamCipher);
    return &streamCipher;
}

void DocumentState::BeginStream(int64_t number, std::string_view extra,
                                std::optional<int64_t> length1) {
    if (compactOutput) {
        heldStream = {number, std::string(extra), length1};
        out.Gather(true);
        return;
    }
    // The length is not known yet: it goes into its object at FinishStream.
    out.BeginStream(BeginStreamData(number, extra, length1, 0));
}

void DocumentState::WriteStream(int64_t number, std::string_view extra,
                                std::span<const uint8_t> compressed,
                                std::optional<int64_t> length1) {
    out.WriteCompressed(compressed, BeginStreamData(number, extra, length1,
                                                    static_cast<int64_t>(compressed.size())));
    FinishStream();
}

// With compact output, this stops gathering and writes the held dictionary entries with the
// compressed gathered data, whose length is now known.
void DocumentState::EndStream() {
    if (compactOutput) {
        out.Gather(false);
        WriteStream(heldStream.number, heldStream.extra, out.CompressGathered(),
                    heldStream.length1);
        return;
    }
    out.EndStream();
    FinishStream();
}

// Counts the bytes actually written, so compressed and possibly encrypted data. For example,
// streamStart 1000 and offset 1450 give 450. The length objects follow this stream's endobj.
void DocumentState::FinishStream() {
    int64_t length = out.Offset() - streamStart;
    out.Write("endstream\nendobj\n");
    if (compactOutput) {
        return;
    }
    BeginObject(streamLengthObject);
    out.Format("%ld\nendobj\n", {length});
    if (streamLength1) {
        BeginObject(streamLength1Object);
        out.Format("%ld\nendobj\n", {*streamLength1});
    }
}

// Compact output reserves one number per page on the first call; later calls resume gathering into
// the same buffer. Otherwise each call adds a new stream object to contents.
void DocumentState::BeginContentStream() {
    if (compactOutput) {
        if (contents.empty()) {
            contents.push_back(Reserve());
        }
        out.Gather(true);
        streamOpen = true;
        return;
    }
    int64_t number = Reserve();
    if (contents.size() == contents.capacity()) {
        contents.reserve(std::max<size_t>(64, contents.capacity() * 2));
    }
    contents.push_back(number);
    BeginObject(number);
    out.Write("<<\n");
    BeginStream(number, "/Filter /FlateDecode\n");
    streamOpen = true;
}

void DocumentState::EndContentStream() {
    if (!streamOpen) {
        return;
    }
    // Closes any open text object so the stream does not end inside it.
    EndTextObject();
    streamOpen = false;
    if (compactOutput) {
        out.Gather(false);
        return;
    }
    EndStream();
}

// Expects gathering to have stopped (EndContentStream) and writes the page's single stream under
// contents.front().
void DocumentState::WriteGatheredContent() {
    BeginObject(contents.front());
    out.Write("<<\n");
    WriteStream(contents.front(), "/Filter /FlateDecode\n", out.CompressGathered());
}

} // namespace pdfwriter::inline writer
