"""What the palanquin and the wedding car share: their stage, animal figures, trimmings and palace scenery."""
