package quillora.makereport;

import java.util.ArrayList;
import java.util.List;

/** One person's record of a return file, as the engine needs it. */
public final class PersonRecord {
    public static final int T1_TYPE = 1;
    public static final int FIRST_NAME = 1;
    public static final int LAST_NAME = 2;
    public static final int SIN = 3;

    public int version;
    public int taxYear;
    public int testPrintMarker = -100;
    public int nextEntryId;
    public int province;
    public final List<ReturnEntry> forms = new ArrayList<>();
    public final List<ReturnEntry> slips = new ArrayList<>();
    public final List<ReturnEntry> notes = new ArrayList<>();
    /** The records of the barcode block, in file order (T1 page first). */
    public final List<byte[]> barcodeRecords = new ArrayList<>();

    /** The empty spouse of a single return: no province, no entries. */
    public boolean isEmpty() {
        return province == 0 && forms.isEmpty() && slips.isEmpty() && notes.isEmpty();
    }

    public ReturnEntry t1() {
        for (ReturnEntry e : forms)
            if (e.type == T1_TYPE)
                return e;
        return null;
    }

    public String fullName() {
        ReturnEntry t1 = t1();
        if (t1 == null)
            return "";
        return (t1.data.text(FIRST_NAME).trim() + " " + t1.data.text(LAST_NAME).trim()).trim();
    }

    /** The nine digits of the S.I.N., empty when there is none. */
    public String sinDigits() {
        ReturnEntry t1 = t1();
        if (t1 == null)
            return "";
        return t1.data.text(SIN).replaceAll("[^0-9]", "");
    }
}
