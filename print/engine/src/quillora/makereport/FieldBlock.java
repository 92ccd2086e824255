package quillora.makereport;

import java.util.ArrayList;
import java.util.List;

/** The self-describing data of one object: its fields in file order. */
public final class FieldBlock {
    public final List<FieldValue> fields = new ArrayList<>();

    public FieldValue find(int id) {
        for (FieldValue f : fields)
            if (f.id == id)
                return f;
        return null;
    }

    public String text(int id) {
        FieldValue f = find(id);
        return f == null ? "" : f.text;
    }

    public double amount(int id) {
        FieldValue f = find(id);
        return f == null ? 0.0 : f.amount;
    }
}
