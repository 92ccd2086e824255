package quillora.makereport;

import java.io.ByteArrayInputStream;
import java.io.DataInputStream;
import java.io.IOException;
import java.nio.charset.StandardCharsets;
import java.nio.file.Files;
import java.nio.file.Path;
import java.nio.file.Paths;

/**
 * Reads the two person records at the head of a return file: the taxpayer's,
 * then the spouse's. Nothing read is trusted: every length and count is
 * checked against the bytes left before anything is made.
 */
public final class ReturnReader {
    public static final int READ_OK = 0;
    public static final int READ_MISSING = 1;
    public static final int READ_DAMAGED = 2;
    /** Read, and the spouse record is the empty one of a single return. */
    public static final int READ_NO_SPOUSE = 5167;

    public static final int CURRENT_VERSION = 66098;
    /** The oldest record this reader takes: every field is present, pages counted. */
    public static final int OLDEST_VERSION = 66064;

    private static final int RUN_LENGTH = 8;
    private static final int MAX_FILE_BYTES = 64 * 1024 * 1024;

    public final PersonRecord self = new PersonRecord();
    public final PersonRecord spouse = new PersonRecord();
    private String damage = "";

    /** Why the last read failed (empty after a good read). */
    public String damage() {
        return damage;
    }

    public int read(String path) {
        byte[] bytes;
        try {
            Path p = Paths.get(path);
            if (!Files.isRegularFile(p) || Files.size(p) > MAX_FILE_BYTES)
                return READ_MISSING;
            bytes = Files.readAllBytes(p);
        } catch (IOException | RuntimeException e) {
            return READ_MISSING;
        }
        return read(bytes);
    }

    public int read(byte[] bytes) {
        damage = "";
        DataInputStream in = new DataInputStream(new ByteArrayInputStream(bytes));
        try {
            readPerson(in, self);
            readPerson(in, spouse);
        } catch (DamagedException | IOException e) {
            damage = e.getMessage() == null ? "truncated" : e.getMessage();
            return READ_DAMAGED;
        }
        return spouse.isEmpty() ? READ_NO_SPOUSE : READ_OK;
    }

    static final class DamagedException extends Exception {
        private static final long serialVersionUID = 1L;

        DamagedException(String what) {
            super(what);
        }
    }

    private static void need(DataInputStream in, long n, String what) throws IOException, DamagedException {
        if (n < 0 || n > in.available())
            throw new DamagedException(what);
    }

    private static int count(DataInputStream in, int minBytes, String what) throws IOException, DamagedException {
        int n = in.readInt();
        if (n < 0 || (long) n * minBytes > in.available())
            throw new DamagedException(what);
        return n;
    }

    private static void readPerson(DataInputStream in, PersonRecord p) throws IOException, DamagedException {
        p.version = in.readInt();
        p.taxYear = in.readInt();
        if ((p.version >>> 16) != 1 || p.version > CURRENT_VERSION || p.version < OLDEST_VERSION)
            throw new DamagedException("version " + p.version);
        in.readInt(); // constant 1
        p.testPrintMarker = in.readInt();
        readBlock(in); // reserved area: password and record marker
        p.nextEntryId = in.readInt();
        p.province = in.readInt();
        if (p.province < 0 || p.province > 13)
            throw new DamagedException("province " + p.province);
        int n = count(in, 16, "form count");
        for (int i = 0; i < n; ++i) {
            int type = in.readInt(), id = in.readInt(), link = in.readInt();
            p.forms.add(new ReturnEntry(ReturnEntry.FORM, type, id, link, readBlock(in)));
        }
        n = count(in, 16, "slip count");
        for (int i = 0; i < n; ++i) {
            int type = in.readInt(), id = in.readInt(), link = in.readInt();
            p.slips.add(new ReturnEntry(ReturnEntry.SLIP, type, id, link, readBlock(in)));
        }
        n = count(in, 12, "note count");
        for (int i = 0; i < n; ++i) {
            in.readInt(); // leading 1
            int key = in.readInt();
            p.notes.add(new ReturnEntry(ReturnEntry.NOTE, 0, key, 0, readBlock(in)));
        }
        need(in, RUN_LENGTH, "opening run");
        in.skipBytes(RUN_LENGTH);
        readBarcodeBlock(in, p);
        need(in, RUN_LENGTH, "closing run");
        in.skipBytes(RUN_LENGTH);
    }

    // int32 n and the T1 page (n = 0: no page, the block ends); int32 c
    // (c <= 0: no more pages); c times int32 n and the page.
    private static void readBarcodeBlock(DataInputStream in, PersonRecord p) throws IOException, DamagedException {
        int n = in.readInt();
        if (n <= 0)
            return;
        p.barcodeRecords.add(readChunk(in, n));
        int c = count(in, 4, "barcode page count");
        for (int i = 0; i < c; ++i) {
            n = in.readInt();
            if (n > 0)
                p.barcodeRecords.add(readChunk(in, n));
        }
    }

    private static byte[] readChunk(DataInputStream in, int n) throws IOException, DamagedException {
        need(in, n, "barcode page");
        byte[] b = new byte[n];
        in.readFully(b);
        return b;
    }

    /** A self-describing block: byte length, field count, fields. */
    static FieldBlock readBlock(DataInputStream in) throws IOException, DamagedException {
        long length = in.readInt() & 0xffffffffL;
        need(in, length, "block length");
        byte[] body = new byte[(int) length];
        in.readFully(body);
        DataInputStream b = new DataInputStream(new ByteArrayInputStream(body));
        FieldBlock block = new FieldBlock();
        int n = count(b, 5, "field count");
        for (int i = 0; i < n; ++i) {
            int id = b.readInt();
            int kind = b.readUnsignedByte();
            FieldValue f = new FieldValue(id, kind);
            switch (kind) {
            case FieldValue.AMOUNT: f.amount = b.readDouble(); break;
            case FieldValue.INT: f.number = b.readInt(); break;
            case FieldValue.DATE: f.number = b.readLong(); break;
            case FieldValue.FLAG: f.number = b.readUnsignedByte(); break;
            case FieldValue.TEXT: {
                long len = b.readInt() & 0xffffffffL;
                need(b, len, "text length");
                byte[] t = new byte[(int) len];
                b.readFully(t);
                f.text = new String(t, StandardCharsets.UTF_8);
                break;
            }
            case FieldValue.TABLE: {
                int rows = count(b, 8, "row count");
                for (int r = 0; r < rows; ++r)
                    f.rows.add(readBlock(b));
                break;
            }
            default:
                throw new DamagedException("field kind " + kind);
            }
            block.fields.add(f);
        }
        if (b.available() != 0)
            throw new DamagedException("block longer than its fields");
        return block;
    }
}
