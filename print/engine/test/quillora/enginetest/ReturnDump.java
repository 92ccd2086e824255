package quillora.enginetest;

import java.nio.charset.StandardCharsets;
import java.util.Locale;
import quillora.makereport.FieldBlock;
import quillora.makereport.FieldValue;
import quillora.makereport.PersonRecord;
import quillora.makereport.ReturnEntry;
import quillora.makereport.ReturnReader;

/**
 * Dumps a return file as the engine reads it, one line per field:
 * person, kind, type, id, field (with row and column for tables), value.
 * Usage: ReturnDump return-file
 */
public final class ReturnDump {
    public static void main(String[] args) {
        ReturnReader r = new ReturnReader();
        int status = r.read(args[0]);
        if (status != ReturnReader.READ_OK && status != ReturnReader.READ_NO_SPOUSE) {
            System.err.println("read status " + status + " " + r.damage());
            System.exit(1);
        }
        StringBuilder out = new StringBuilder();
        person(out, "self", r.self);
        person(out, "spouse", r.spouse);
        System.out.print(out);
    }

    static String escape(String s) {
        return s.replace("\\", "\\\\").replace("\n", "\\n").replace("\r", "\\r");
    }

    static void person(StringBuilder out, String who, PersonRecord p) {
        for (ReturnEntry e : p.forms)
            entry(out, who + " form " + e.type + " " + e.id, e.data);
        for (ReturnEntry e : p.slips)
            entry(out, who + " slip " + e.type + " " + e.id, e.data);
        for (ReturnEntry e : p.notes)
            entry(out, who + " note 0 " + e.id, e.data);
        for (int i = 0; i < p.barcodeRecords.size(); ++i)
            out.append(who).append(" barcode ").append(i).append(' ')
               .append(escape(new String(p.barcodeRecords.get(i), StandardCharsets.ISO_8859_1))).append('\n');
    }

    static void entry(StringBuilder out, String head, FieldBlock block) {
        fields(out, head, "", block);
    }

    static void fields(StringBuilder out, String head, String prefix, FieldBlock block) {
        for (FieldValue f : block.fields) {
            String path = prefix + f.id;
            if (f.kind == FieldValue.TABLE) {
                for (int r = 0; r < f.rows.size(); ++r)
                    fields(out, head, path + "[" + r + "].", f.rows.get(r));
                continue;
            }
            String v;
            switch (f.kind) {
            case FieldValue.AMOUNT: v = String.format(Locale.ROOT, "%.2f", f.amount); break;
            case FieldValue.TEXT: v = escape(f.text); break;
            default: v = Long.toString(f.number); break;
            }
            out.append(head).append(' ').append(path).append(' ').append(v).append('\n');
        }
    }
}
